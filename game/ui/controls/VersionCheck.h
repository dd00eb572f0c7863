#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

/// Shows the game's version as "v:0.1.0".
class VersionCheck : public engine::Component {
public:
    engine::Ref<engine::Text> text;

protected:
    void OnStart() override;
};
