/*
 * Runs a dialog through its single life: set up, shown, ended, destroyed. The public set-up forms
 * all funnel into one private routine that fills the widgets and shows the dialog unless it is
 * held. A button click and a close from outside are separate ways in, and both finish in the same
 * ending step, which writes the trace, closes the panel and schedules the removal. Two flags,
 * shown_ and ended_, let opening and ending happen only once. Holding unseen must come before the
 * set-up, which otherwise opens the dialog itself.
 */
#include "game/ui/dialogs/DialogBox.h"

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/DrawnUnseen.h"
#include "game/foundation/TranslatorExtensions.h"
#include "game/ui/panels/AnimatorPanelControl.h"
#include "game/ui/panels/ButtonSound.h"

void DialogBox::SetPanel() { panelControl = std::make_unique<AnimatorPanelControl>(animator); }

void DialogBox::SetUpDialogBox(const PhraseBuilder& headline, const PhraseBuilder& btn, bool showClose, ClickCallback callback) {
    SetUp(headline, std::nullopt, btn, nullptr, showClose, std::move(callback));
}
void DialogBox::SetUpDialogBox(const PhraseBuilder& headline, const std::string& picture, const PhraseBuilder& btn, bool showClose,
                               ClickCallback callback) {
    SetUp(headline, Picture{picture, nullptr}, btn, nullptr, showClose, std::move(callback));
}
void DialogBox::SetUpDialogBox(const PhraseBuilder& headline, std::shared_ptr<engine::Texture> texture, const PhraseBuilder& btn,
                               bool showClose, ClickCallback callback) {
    SetUp(headline, Picture{"", std::move(texture)}, btn, nullptr, showClose, std::move(callback));
}
void DialogBox::SetUpDialogBox(const PhraseBuilder& headline, const PhraseBuilder& btn1, const PhraseBuilder& btn2, bool showClose,
                               ClickCallback callback) {
    SetUp(headline, std::nullopt, btn1, &btn2, showClose, std::move(callback));
}
void DialogBox::SetUpDialogBox(const PhraseBuilder& headline, const std::string& picture, const PhraseBuilder& btn1,
                               const PhraseBuilder& btn2, bool showClose, ClickCallback callback) {
    SetUp(headline, Picture{picture, nullptr}, btn1, &btn2, showClose, std::move(callback));
}
void DialogBox::SetUpDialogBox(const PhraseBuilder& headline, std::shared_ptr<engine::Texture> texture, const PhraseBuilder& btn1,
                               const PhraseBuilder& btn2, bool showClose, ClickCallback callback) {
    SetUp(headline, Picture{"", std::move(texture)}, btn1, &btn2, showClose, std::move(callback));
}

void DialogBox::SetUp(const PhraseBuilder& headline, const std::optional<Picture>& picture, const PhraseBuilder& btn1,
                      const PhraseBuilder* btn2, bool showClose, ClickCallback callback) {
    TranslatorExtensions::SetParams(headlineText.Get(), headline);
    clickType = std::move(callback);
    // The icon is tested before the file, so a dialog without an icon logs no missing picture.
    // When this is false the icon object is left as the template made it.
    const bool pictured = picture && icon && Shows(*picture, headline.phrase);
    if (pictured) {
        icon->sprite = picture->sprite;
        icon->texture = picture->texture;
        icon->Host().SetActive(true);
    }
    SetUpButton(Button1.Get(), ButtonClickType::ACCEPT, &btn1);
    // With one button, Button2 is not touched at all, so the template has to deliver it hidden.
    if (btn2) SetUpButton(Button2.Get(), ButtonClickType::ACCEPT2, btn2);
    SetClose(showClose);

    nlohmann::json buttons = nlohmann::json::array({btn1.phrase});
    if (btn2) buttons.push_back(btn2->phrase);
    // Built now rather than in Show(): a held dialog may show long after this call, when the
    // caller's phrases may be gone.
    openedTrace_ = {{"headline", headline.phrase}, {"buttons", buttons}, {"close", showClose}};
    if (pictured) openedTrace_["picture"] = picture->texture ? "texture" : picture->sprite;
    if (!held_) Show();
}

// A texture wins over a path. An empty path means no picture was asked for and is refused
// silently; only a named file that is absent gets the warning.
bool DialogBox::Shows(const Picture& picture, const std::string& headline) const {
    if (picture.texture) return true;
    if (picture.sprite.empty()) return false;
    if (GetRuntime().GetAssets().Exists(picture.sprite)) return true;
    // The words then take the card's top: no empty frame where the picture would be.
    engine::Log::Warning("dialog", "picture " + picture.sprite + " of '" + headline + "' is missing; the dialog shows without it");
    return false;
}

void DialogBox::HoldUnseen() {
    held_ = true;
    if (!Host().GetComponent<engine::DrawnUnseen>()) Host().AddComponent<engine::DrawnUnseen>();
}

void DialogBox::Show() {
    if (shown_ || ended_) return;
    shown_ = true;
    // Only a dialog that was held has this component; for others the lookup finds nothing and the
    // step is skipped.
    if (auto* unseen = Host().GetComponent<engine::DrawnUnseen>()) unseen->Enabled(false);
    GetRuntime().GetTrace().Write("dialog_opened", openedTrace_);
    OpenPanel();
}

void DialogBox::SetUpButton(engine::Button* btn, ButtonClickType type, const PhraseBuilder* text) {
    if (!btn) return;
    btn->Host().SetActive(true);
    if (text) TranslatorExtensions::SetParams(btn->Host().GetComponentInChildren<engine::LocalizedText>(true), *text);
    // `type` is captured by value because the handler runs long after this call has returned.
    btn->onClick.Subscribe(this, [this, type] { OnButton(type); });
}

void DialogBox::SetClose(bool show) {
    if (!show) {
        if (CloseBtn) CloseBtn->Host().SetActive(false);
        return;
    }
    // No text is passed, so whatever the close button shows stays as the template made it.
    SetUpButton(CloseBtn.Get(), ButtonClickType::CLOSE, nullptr);
}

void DialogBox::OnButton(ButtonClickType type) {
    if (ended_) return;
    // The close button stays quiet: closing is not an answer.
    if (type != ButtonClickType::CLOSE) PlayButtonSound();
    // Set before closing, because End() writes result_ into the "dialog_closed" trace.
    result_ = type;
    // Here the panel closes before the callback runs, the reverse of ClosePanel(), so a dialog
    // opened by the callback comes after this one has closed. The object itself outlives the
    // callback's start, since its removal waits for DESTROY_DELAY.
    CloseOnClick();
    // Copied: the callback may open the next dialog, which may replace ours.
    if (ClickCallback callback = clickType) callback(type);
}

void DialogBox::CloseOnClick() {
    if (ended_) return;
    End();
}

void DialogBox::ClosePanel() {
    if (ended_) return;
    // Read from the button's own active flag, which SetClose() controls: set up with showClose
    // false, a back key reports ACCEPT; with true, CLOSE.
    const bool closeShown = CloseBtn && CloseBtn->Host().ActiveSelf();
    result_ = closeShown ? ButtonClickType::CLOSE : ButtonClickType::ACCEPT;
    ended_ = true;  // the callback may ask to close us again
    if (ClickCallback callback = clickType) callback(result_);
    End();
}

// Has no guard of its own: callers check ended_ first, or the trace and the removal would happen
// twice. The flag is set again here because the click path arrives with it still false.
void DialogBox::End() {
    ended_ = true;
    GetRuntime().GetTrace().Write("dialog_closed", {{"result", ButtonClickTypeName(result_)}});
    // The qualified name matters: a plain ClosePanel() would call the override above, which
    // returns at once as ended_ is set, and the panel would never close.
    BasePanel::ClosePanel();
    StartRoutine(DestroyLater());
}

engine::Routine DialogBox::DestroyLater() {
    co_await engine::Seconds(DESTROY_DELAY);
    // Must stay the last step, as it destroys the object this dialog lives on.
    GetRuntime().Destroy(Host());
}
