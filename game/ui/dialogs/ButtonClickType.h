#pragma once

/// Which button ended a dialog.
enum class ButtonClickType {
    /// The main button, or a close from outside (the back key) when there is no close button.
    ACCEPT = 0,
    /// The second button.
    ACCEPT2 = 1,
    /// The close button, or a close from outside while the close button is shown.
    CLOSE = 2,
};

/// "ACCEPT", "ACCEPT2" or "CLOSE".
constexpr const char* ButtonClickTypeName(ButtonClickType type) {
    switch (type) {
        case ButtonClickType::ACCEPT: return "ACCEPT";
        case ButtonClickType::ACCEPT2: return "ACCEPT2";
        case ButtonClickType::CLOSE: return "CLOSE";
    }
    return "ACCEPT";
}
