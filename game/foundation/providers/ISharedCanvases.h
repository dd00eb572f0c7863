#pragma once

/// The two interface layers every scene shares (the buttons and the panels): a scene that
/// draws its own interface hides them; the home scene brings them back.
class ISharedCanvases {
public:
    virtual ~ISharedCanvases() = default;
    virtual void HideUICanvas() = 0;
    virtual void HidePanelCanvas() = 0;
};
