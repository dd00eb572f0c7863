#pragma once
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/ui/dialogs/ButtonClickType.h"
#include "game/ui/panels/BasePanel.h"

/// How a mini game is played, as a strip of pictures big enough to read without words, with
/// one OK button and no close button. OK reports ACCEPT; the back key closes it with CLOSE.
class HowToPlayPanel : public BasePanel<HowToPlayPanel> {
public:
    using ClickCallback = std::function<void(ButtonClickType)>;

    /// The phrase of its title.
    static constexpr const char* HEADLINE = "Dialog_HowToPlay";

    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::Component> image;
    /// Shows the strip of the game.
    engine::Ref<engine::Image> picture;

    HowToPlayPanel() { Initialize(this); }

    /// Opens with this strip; `callback` hears how it was closed, once.
    void Show(const std::string& howToPlay, ClickCallback callback);
    void OnOkClick();
    void ClosePanel() override;

protected:
    void SetPanel() override;

private:
    void Close(ButtonClickType result);

    ClickCallback callback_;
};
