#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

/// Asks for the three permissions once at every start, one second apart: microphone, storage,
/// camera. The answers are not read here; each feature finds out by itself. It lives on the
/// shared layer, so it runs once a run.
class PermissionHandler : public engine::Component {
public:
    static constexpr double SECONDS_APART = 1.0;

protected:
    void OnStart() override;

private:
    static engine::Routine AskAll();
};
