/*
 * Decides what a tap on a game's card does: say it is coming soon, show the help, or start the
 * game. OnIconClick tests in that order, and StartGame is the one way into the scene, reached
 * directly or from the help dialog's OK.
 */
#include "game/minigames/common/MiniGameInfo.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/character/MenuAudioPlayer.h"
#include "game/foundation/LocalStorage.h"
#include "game/foundation/providers/IAdBreaks.h"
#include "game/minigames/common/HowToPlayPanel.h"
#include "game/ui/flow/MySceneManager.h"
#include "game/ui/panels/ButtonSound.h"

bool MiniGameInfo::HasClickedHelp() const { return LocalStorage::GetBool(sceneName + CLICKHELPSUFFIX); }

bool MiniGameInfo::IsComingSoon() const { return !GetRuntime().GetScenes().Has(sceneName); }

void MiniGameInfo::Refresh() {
    const bool soon = IsComingSoon();
    if (engine::GameObject* sign = comingSoonSign.Get()) sign->SetActive(soon);
    if (engine::GameObject* help = helpButton.Get()) help->SetActive(!soon);
}

void MiniGameInfo::OnIconClick() {
    PlayButtonSound();
    // Tested before the help flag, so a game that cannot be played yet does not get its help
    // marked as seen.
    if (IsComingSoon()) return SayComingSoon();
    if (!HasClickedHelp()) return OpenHelp(true);
    StartGame();
}

void MiniGameInfo::OnHelpClick(bool playAfterClose) {
    PlayButtonSound();
    OpenHelp(playAfterClose);
}

void MiniGameInfo::OpenHelp(bool playAfterClose) {
    HowToPlayPanel* help = helpPanel.Get();
    if (!help) {
        engine::Log::Warning("minigames", "nothing to show how " + sceneName + " is played; it starts at once");
        // The flag is not stored on this path, so the help still shows on a later tap once there
        // is a panel.
        if (playAfterClose) StartGame();
        return;
    }
    // Stored on opening, not on OK: a child who leaves with the back key has still seen the help,
    // and the next tap on the card starts the game.
    LocalStorage::SetBool(sceneName + CLICKHELPSUFFIX, true);
    const engine::Ref<MiniGameInfo> self(this);
    help->Show(howToPlay, [self, playAfterClose](ButtonClickType result) {
        if (result != ButtonClickType::ACCEPT || !playAfterClose) return;
        if (MiniGameInfo* card = self.Get()) card->StartGame();
    });
}

void MiniGameInfo::StartGame() {
    GetRuntime().GetTrace().Write("minigame_chosen", {{"scene", sceneName}});
    // The load may run after a break, when this card could be gone, so it keeps its own copy of
    // the name and not the card.
    const std::string scene = sceneName;
    auto load = [scene] {
        if (MySceneManager* scenes = MySceneManager::Instance()) scenes->LoadScene(scene, ActivityType::MINIGAMES, true);
    };
    if (IAdBreaks* breaks = GetRuntime().Get<IAdBreaks>()) return breaks->ShowAdIfApplicable(load);
    load();
}

void MiniGameInfo::SayComingSoon() {
    GetRuntime().GetTrace().Write("minigame_coming_soon", {{"scene", sceneName}});
    if (MenuAudioPlayer* menu = MenuAudioPlayer::Instance(); menu && comingSoonClip) menu->PlayAudio(comingSoonClip, 0.0f);
}
