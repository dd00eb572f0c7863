#pragma once
#include "engine/core/Component.h"
#include "engine/core/ScopedSubscription.h"

/// Writes the statistics record to the store when the game goes to the background or quits
/// (the relay flushes the store right after).
class DatabaseManager : public engine::Component {
protected:
    void OnCreate() override;

private:
    void OnAppPause(bool paused);
    void OnAppQuit();

    engine::ScopedSubscription pause_;
    engine::ScopedSubscription quit_;
};
