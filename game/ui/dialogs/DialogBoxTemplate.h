#pragma once

namespace engine {
class GameObject;
}
class DialogBox;

/// The game's standard dialog: a dimmed backdrop over the screen, a cream card with the
/// headline (and a picture when given), big rounded buttons with a picture and a short word,
/// and a round close button on the card's corner. Sized in canvas units for 1280x720.
class DialogBoxTemplate {
public:
    /// Card size.
    static constexpr float CARD_WIDTH = 860.0f;
    static constexpr float CARD_HEIGHT = 480.0f;
    /// Main buttons: tall enough for a small thumb.
    static constexpr float BUTTON_WIDTH = 350.0f;
    static constexpr float BUTTON_HEIGHT = 130.0f;
    static constexpr float CLOSE_SIZE = 110.0f;
    /// Alpha of the backdrop while open.
    static constexpr float BACKDROP_ALPHA = 0.55f;

    /// Makes a closed dialog (second button, picture hidden) as a new child of `parent`.
    static DialogBox& Build(engine::GameObject& parent);
};
