#pragma once
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace MiniGames::Games::ColorChange {

class SpawnColorObject;

/// One tile of the board: a tap switches it between the colour to make and the other one.
class ColorChange_Buttons : public engine::Component {
public:
    engine::Ref<engine::Image> colorR;
    engine::Ref<engine::Button> button;
    engine::Ref<SpawnColorObject> spawner;

    /// Switches the tile on with this colour.
    void SpawnCurrentObject(glm::vec4 colour);
    glm::vec4 Colour() const;
    void OnClick();
};

}  // namespace MiniGames::Games::ColorChange
