/*
 * Shows a game's picture strip and reports once how it was closed. OK and ClosePanel both go
 * through Close, differing in the result they pass.
 */
#include "game/minigames/common/HowToPlayPanel.h"

#include "game/ui/panels/ButtonSound.h"
#include "game/ui/panels/DeactivatePanelControl.h"

void HowToPlayPanel::SetPanel() { panelControl = std::make_unique<DeactivatePanelControl>(Panel.Get(), image.Get()); }

void HowToPlayPanel::Show(const std::string& howToPlay, ClickCallback callback) {
    if (engine::Image* strip = picture.Get()) strip->sprite = howToPlay;
    callback_ = std::move(callback);
    OpenPanel();
    GetRuntime().GetTrace().Write("dialog_opened", {{"headline", HEADLINE}, {"buttons", {"OK"}}, {"close", false}, {"picture", howToPlay}});
}

void HowToPlayPanel::OnOkClick() {
    // A tap on a closed panel makes no click sound either.
    if (!IsOpen()) return;
    PlayButtonSound();
    Close(ButtonClickType::ACCEPT);
}

void HowToPlayPanel::ClosePanel() { Close(ButtonClickType::CLOSE); }

void HowToPlayPanel::Close(ButtonClickType result) {
    if (!IsOpen()) return;
    BasePanel::ClosePanel();
    GetRuntime().GetTrace().Write("dialog_closed", {{"result", ButtonClickTypeName(result)}});
    // Taken out before it is called, so a callback that calls Show again does not have its new
    // callback wiped. A moved-from function has no certain state, hence the explicit null.
    ClickCallback done = std::move(callback_);
    callback_ = nullptr;
    if (done) done(result);
}
