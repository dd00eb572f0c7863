#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}
class SpriteSwapper;

/// The music room's two-way switch between the whole song and the keys. Its picture shows
/// the mode; a tap flips it.
class NoteToggler : public engine::Component {
public:
    /// The switch's picture: the song or the keys.
    engine::Ref<SpriteSwapper> spriteSwapper;
    /// What the child taps; dimmed and deaf while the switch is off.
    engine::Ref<engine::Button> slider;
    /// The switch's position, 0 or 1.
    int value = 0;

    /// The switch's handler: swaps the picture, then the room changes mode.
    void Toggle();
    /// Enabled or not; the position goes back to 0.
    void SetInteractable(bool val);
    /// The position goes back to 0.
    void Reset() { value = 0; }
    bool Interactable() const;
};
