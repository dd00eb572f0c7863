#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "game/foundation/PhraseBuilder.h"
#include "game/ui/dialogs/ButtonClickType.h"
#include "game/ui/panels/BasePanel.h"

namespace engine {
class Animator;
}

/// A modal message or question: a localised headline, an optional picture, one or two
/// localised buttons and an optional close button. Opens as soon as it is set up (or, held
/// unseen, when shown), reports which button ended it, and removes itself shortly after it
/// closes; it is never reused.
class DialogBox : public BasePanel<DialogBox> {
public:
    using ClickCallback = std::function<void(ButtonClickType)>;

    /// Seconds between closing and removing the object, so the close animation is seen.
    static constexpr double DESTROY_DELAY = 0.2;

    engine::Ref<engine::Button> Button1;
    engine::Ref<engine::Button> Button2;
    engine::Ref<engine::Button> CloseBtn;
    engine::Ref<engine::LocalizedText> headlineText;
    /// Receives the result; may be empty.
    ClickCallback clickType;
    engine::Ref<engine::Image> icon;
    /// Bool "Open" drives the look.
    engine::Ref<engine::Animator> animator;

    DialogBox() { Initialize(this); }

    /// One button.
    void SetUpDialogBox(const PhraseBuilder& headline, const PhraseBuilder& btn, bool showClose, ClickCallback callback);
    /// One button and a ready picture (an asset path).
    void SetUpDialogBox(const PhraseBuilder& headline, const std::string& picture, const PhraseBuilder& btn, bool showClose, ClickCallback callback);
    /// One button and a picture covering the whole texture.
    void SetUpDialogBox(const PhraseBuilder& headline, std::shared_ptr<engine::Texture> texture, const PhraseBuilder& btn, bool showClose, ClickCallback callback);
    /// Two buttons.
    void SetUpDialogBox(const PhraseBuilder& headline, const PhraseBuilder& btn1, const PhraseBuilder& btn2, bool showClose, ClickCallback callback);
    void SetUpDialogBox(const PhraseBuilder& headline, const std::string& picture, const PhraseBuilder& btn1, const PhraseBuilder& btn2, bool showClose, ClickCallback callback);
    void SetUpDialogBox(const PhraseBuilder& headline, std::shared_ptr<engine::Texture> texture, const PhraseBuilder& btn1, const PhraseBuilder& btn2, bool showClose, ClickCallback callback);

    /// Called before setting it up: the dialog is then made ready but drawn unseen (no touch
    /// reaches it) until Show(), so the frame that shows it need not make its pictures and texts.
    void HoldUnseen();
    /// Opens a dialog held unseen; nothing once shown or ended.
    void Show();

    /// Shows `btn`, fills its text when given, and makes its click play the button sound
    /// (not for CLOSE), close the dialog and report `type`.
    void SetUpButton(engine::Button* btn, ButtonClickType type, const PhraseBuilder* text);
    /// Hides the close button, or sets it up to report CLOSE.
    void SetClose(bool show);
    /// Closes (stack, sound) and removes the object a moment later.
    void CloseOnClick();

    /// A close from outside (the back key): reports CLOSE when the close button shows,
    /// else ACCEPT, then closes like a button would.
    void ClosePanel() override;

    /// True once the dialog was ended; later clicks and closes are ignored.
    bool Ended() const { return ended_; }

protected:
    void SetPanel() override;

private:
    struct Picture {
        std::string sprite;
        std::shared_ptr<engine::Texture> texture;
    };
    /// Whether the picture can be shown: a texture, or a sprite whose file is there.
    bool Shows(const Picture& picture, const std::string& headline) const;
    void SetUp(const PhraseBuilder& headline, const std::optional<Picture>& picture, const PhraseBuilder& btn1,
               const PhraseBuilder* btn2, bool showClose, ClickCallback callback);
    void OnButton(ButtonClickType type);
    void End();
    bool held_ = false;
    bool shown_ = false;
    /// What the "dialog_opened" trace says, written when it shows.
    nlohmann::json openedTrace_;
    engine::Routine DestroyLater();

    ButtonClickType result_ = ButtonClickType::ACCEPT;
    bool ended_ = false;
};
