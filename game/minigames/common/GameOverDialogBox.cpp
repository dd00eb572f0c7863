/*
 * Shows the final score and turns the two buttons into a restart or a back press. A restart closes
 * the panel, then hands the reload to the ad breaks, or runs it directly when there are none.
 */
#include "game/minigames/common/GameOverDialogBox.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "game/foundation/BackPress.h"
#include "game/foundation/providers/IAdBreaks.h"
#include "game/minigames/common/MiniGamesManager.h"
#include "game/ui/panels/ButtonSound.h"
#include "game/ui/panels/DeactivatePanelControl.h"

void GameOverDialogBox::SetPanel() { panelControl = std::make_unique<DeactivatePanelControl>(Panel.Get(), image.Get()); }

void GameOverDialogBox::OpenPanel(int score) {
    if (engine::LocalizedText* text = message.Get()) text->SetParams(text->key, {std::to_string(score)});
    BasePanel::OpenPanel();
    if (engine::AudioSource* sound = tune.Get()) sound->Play();
}

void GameOverDialogBox::OnRestartClick() {
    // A second tap while a break is running must not reload twice; the flag is not cleared here.
    if (restarting_) return;
    restarting_ = true;
    PlayButtonSound();
    auto reload = [] {
        // Looked up when the reload runs, since the manager may be gone after a break.
        if (MiniGamesManager* frame = MiniGamesManager::Instance()) frame->Restart();
    };
    ClosePanel();
    if (IAdBreaks* breaks = GetRuntime().Get<IAdBreaks>()) return breaks->ShowAdIfApplicable(reload);
    reload();
}

void GameOverDialogBox::OnExitClick() {
    PlayButtonSound();
    if (BackPress* back = BackPress::Instance()) back->Execute();
}
