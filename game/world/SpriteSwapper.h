#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

/// Shows one of two pictures on a picture element (a note toggle on or off).
class SpriteSwapper : public engine::Component {
public:
    std::string enabledSprite;
    std::string disabledSprite;
    /// The picture element: any component that can swap its picture (an image, a sprite).
    engine::Ref<engine::Component> image;
    bool isEnabled = false;

    /// Flips isEnabled and shows the matching picture.
    void Toggle();

protected:
    void OnStart() override;

private:
    void Apply();
};
