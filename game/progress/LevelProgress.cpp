/*
 * Turns the category bars into one level bar and carries a full bar through to the next level.
 * Each category change recomputes the mean; completion starts a celebration, and two timers
 * prepare and then show a dialog whose answer pays the coins and ends the celebration. The level
 * number lives in the runtime's LevelRun, not in this component, and is stored through
 * LocalStorage. The `celebrating_` flag spans the whole path and keeps a second level-up from
 * starting inside it. The new level is committed with the coins first, and only then set in memory
 * and announced.
 */
#include "game/progress/LevelProgress.h"

#include <glm/geometric.hpp>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/storage/WalletStore.h"
#include "game/foundation/AnalyticsManager.h"
#include "game/foundation/ExtensionHelper.h"
#include "game/foundation/LocalStorage.h"
#include "game/foundation/providers/IActivitiesPanel.h"
#include "game/foundation/providers/IHomeCharacter.h"
#include "game/foundation/providers/IMenuAudio.h"
#include "game/progress/LevelLadderPanel.h"
#include "game/progress/LevelRewards.h"
#include "game/progress/LevelRun.h"
#include "game/progress/PlayerInfoData.h"
#include "game/ui/dialogs/DialogBoxCreator.h"

// The event belongs to the run, like the level itself, so listeners can subscribe without a
// LevelProgress instance at hand.
engine::Event<int, bool>& LevelProgress::OnLevelUp() { return LevelRun::For(engine::Runtime::Current()).OnLevelUp(); }

int LevelProgress::PlayerLevel() { return LevelRun::For(engine::Runtime::Current()).level; }

void LevelProgress::PlayerLevel(int level) { LevelRun::For(engine::Runtime::Current()).level = level; }

// Stores the level number only, not the fill of the bar, which is recomputed from the categories.
void LevelProgress::SaveData() { LocalStorage::SetInt(KEY, PlayerLevel()); }

// A missing entry loads as 0, which stands for "no level yet" until Announce() turns it into 1.
void LevelProgress::LoadData() { PlayerLevel(LocalStorage::GetInt(KEY, 0)); }

// The particles' designed size is remembered here, before any celebration scales it, so that
// repeated celebrations do not multiply the scale.
void LevelProgress::OnCreate() {
    LevelRun::For(GetRuntime());
    GetRuntime().Provide<LevelProgress>(*this);
    FillProgress::OnCreate();
    if (engine::ParticleSystem* particles = particleSystem.Get()) particleSize_ = particles->desc.size;
}

// Categories set beforehand are kept; the activities panel is asked only when the list is empty.
// Each category's change is raised once by hand, so the bar gets its value without waiting for a
// real change.
void LevelProgress::OnStart() {
    if (babyPorgresses.empty())
        if (IActivitiesPanel* activities = GetRuntime().Get<IActivitiesPanel>())
            for (FillProgress* category : activities->Categories()) babyPorgresses.emplace_back(category);
    for (const auto& category : babyPorgresses) {
        if (!category) continue;
        statusChanges_.push_back(category->StatusChange.Listen(this, &LevelProgress::OnStatusChange));
        category->StatusChange.Raise();
    }
    // Listened to only after the bar has its first value. A bar that is full from the start is
    // therefore left to Announce(), which makes the level known before it celebrates.
    complete_ = OnComplete.Listen(this, &LevelProgress::CheckAndLevelUp);
    ExtensionHelper::WaitForEndOfFrameCaller(*this, [this] { Announce(); }, 1);
}

void LevelProgress::Announce() {
    if (PlayerLevel() <= 0) PlayerLevel(1);
    UpdateLevel(PlayerLevel(), false);
    // A bar that was already full (the game ended during a celebration) would never raise its
    // completion again: celebrate it now.
    if (GetVal() >= 1.0f) CheckAndLevelUp();
}

// The plain mean of the categories still alive: 0.9, 0.6 and 0.3 give 0.6. With none alive the bar
// keeps its value, which also avoids dividing by zero.
void LevelProgress::OnStatusChange() {
    float sum = 0.0f;
    int count = 0;
    for (const auto& category : babyPorgresses) {
        if (!category) continue;
        sum += category->GetVal();
        ++count;
    }
    if (count == 0) return;
    SetVal(sum / static_cast<float>(count));
}

void LevelProgress::CheckAndLevelUp() {
    // A full bar set full again, while its celebration is on, is the same level-up.
    if (celebrating_) return;
    // Set before anything else runs, and cleared only by EndCelebration() or OfferRewardLater(). A
    // new way out of the celebration must pass through one of them, or no further level-up can
    // start.
    celebrating_ = true;
    GetRuntime().GetTrace().Write("level_celebration", {{"level", PlayerLevel()}});
    PlayCelebration();
    // Prepared at 1.0 - 0.4 = 0.6 seconds and shown at 1.0. Both timers are started together, so
    // the preparation has to stay shorter than the whole delay.
    ExtensionHelper::WaitForSecondsCaller(*this, [this] { PrepareDelayDialog(); }, DIALOG_DELAY - DIALOG_PREPARED_AHEAD);
    ExtensionHelper::WaitForSecondsCaller(*this, [this] { ShowDelayDialog(); }, DIALOG_DELAY);
}

// A dialog that is already open is left alone; its answer finds this component gone through the
// Ref and does nothing.
void LevelProgress::OnDestroy() {
    // A celebration cut short leaves no unseen dialog behind.
    if (DialogBox* coming = comingDialog_.Get(); coming && !coming->IsOpen()) GetRuntime().Destroy(coming->Host());
    FillProgress::OnDestroy();
}

// Each part is optional: without particles the sound and the cheer still come, and without a
// camera the particles play where they are.
void LevelProgress::PlayCelebration() {
    if (engine::ParticleSystem* particles = particleSystem.Get()) {
        if (const engine::Camera* camera = engine::Camera::Main()) {
            const glm::vec3 forward = camera->Host().transform.Forward();
            // Normalizing a zero vector would give NaN positions, so a zero forward falls back to
            // +z.
            const glm::vec3 ahead = glm::length(forward) > 0.0f ? glm::normalize(forward) : glm::vec3(0.0f, 0.0f, 1.0f);
            particles->Host().transform.Position(camera->Host().transform.Position() + ahead * PARTICLE_DISTANCE);
            // Scaled from the remembered size: a camera size of 7.2 doubles the particles, since
            // 7.2 / 3.6 = 2.
            particles->desc.size = particleSize_ * (camera->orthographicSize / PARTICLE_CAMERA_SIZE);
        }
        particles->Play();
    }
    if (IMenuAudio* menu = GetRuntime().Get<IMenuAudio>()) menu->PlayLvlUpAudio();
    if (IHomeCharacter* boy = GetRuntime().Get<IHomeCharacter>()) boy->Cheer();
}

void LevelProgress::PrepareDelayDialog() {
    // Without a dialog creator nothing may be made ahead: the answer would be taken at once, and
    // ShowDelayDialog() would then take another for the following level.
    if (DialogBoxCreator::Instance()) MakeDelayDialog(Showing::Later);
}

// Shows the prepared dialog, or makes a fresh one when none was prepared or it has already ended.
// The Ref is cleared first, so OnDestroy() no longer looks after a dialog that has been handed
// over.
void LevelProgress::ShowDelayDialog() {
    DialogBox* coming = comingDialog_.Get();
    comingDialog_ = nullptr;
    if (coming && !coming->Ended()) coming->Show();
    else MakeDelayDialog(Showing::Now);
}

void LevelProgress::MakeDelayDialog(Showing showing) {
    // The level is raised only when the reward is taken, so a game that ends while the dialog
    // is open comes back with the full bar and celebrates again.
    const int next = PlayerLevel() + 1;
    // At level 30 `next` is 31, so the reward for level 30 is offered. At level 31 `next` is 32
    // and the top-level choice comes instead, which pays no coins.
    if (next >= LevelRewards::MAX_LEVEL)
        MakeMaxLevelDialog(showing);
    else
        MakeRewardDialog(next - 1, showing);
}

// Any answer but ACCEPT goes on at CONTINUE_LEVEL, so a closed dialog never erases the game.
void LevelProgress::MakeMaxLevelDialog(Showing showing) {
    engine::Ref<LevelProgress> self(this);
    auto choose = [self](ButtonClickType result) {
        LevelProgress* level = self.Get();
        if (!level) return;
        if (result == ButtonClickType::ACCEPT) {
            // The reset has to come first: EndCelebration() then stores level 1 into the cleared
            // data, where the other order would wipe it.
            LocalStorage::ResetGame();
            level->EndCelebration(1);
        } else {
            level->EndCelebration(LevelRewards::CONTINUE_LEVEL);
        }
    };
    DialogBoxCreator* dialogs = DialogBoxCreator::Instance();
    if (!dialogs) {
        engine::Log::Warning("level", "no dialogs to ask at the top level; going on at level 30");
        // With nobody to ask, the answer is CLOSE, the one that keeps the saved game.
        return choose(ButtonClickType::CLOSE);
    }
    if (showing == Showing::Later)
        comingDialog_ = dialogs->PrepareDialogBox(PhraseBuilder("Dialog_MaxLevelReached"), "", PhraseBuilder("Dialog_ResetGame"), true, choose);
    else
        dialogs->CreateNewDialogBox(PhraseBuilder("Dialog_MaxLevelReached"), PhraseBuilder("Dialog_ResetGame"), true, choose);
}

// The coins and the completed level are fixed when the dialog is made and captured by value, so
// the amount paid is the amount on the button.
void LevelProgress::MakeRewardDialog(int completed, Showing showing) {
    const int coins = RewardOf(completed);
    engine::Ref<LevelProgress> self(this);
    // Without a close button the back key reports ACCEPT too: every way out collects.
    auto collect = [self, coins, completed](ButtonClickType) {
        LevelProgress* level = self.Get();
        if (!level) return;
        // The coins, the level reached and its emptied bars in one commit: a game ended a moment
        // later neither pays them again nor forgets them.
        engine::WalletStore& wallet = engine::WalletStore::For(level->GetRuntime());
        // SaveReached() is passed in to be part of the wallet's commit. The level in memory is
        // raised only after success, so a failed save leaves the run at the old level with its bar
        // still full.
        if (!wallet.AddFunds(engine::WalletStore::COINS, coins, [level, completed] { level->SaveReached(completed + 1); }))
            return level->OfferRewardLater();
        level->EndCelebration(completed + 1);
    };
    DialogBoxCreator* dialogs = DialogBoxCreator::Instance();
    if (!dialogs) {
        engine::Log::Warning("level", "no dialogs to show the level reward; the coins are given at once");
        return collect(ButtonClickType::ACCEPT);
    }
    const PhraseBuilder headline("Dialog_LevelIdCompleted", {completed});
    const PhraseBuilder button("Dialog_CollectCoinsAmount", {coins});
    if (showing == Showing::Later)
        comingDialog_ = dialogs->PrepareDialogBox(headline, coinSprite, button, false, collect);
    else
        dialogs->CreateNewDialogBox(headline, coinSprite, button, false, collect);
}

// Buttons count from 0, so level 1 asks for button 0. Without a ladder or a button the rule
// applies: level 3 pays 70, and bonus level 4 pays 80 * 4 = 320.
int LevelProgress::RewardOf(int completed) const {
    if (const LevelLadderPanel* ladder = LevelLadderPanel::Instance())
        if (const LevelUnlockButton* button = ladder->GetLevelUnlockBtn(completed - 1)) return button->GetTotalAmount();
    return LevelRewards::Reward(completed);
}

void LevelProgress::SaveReached(int level) {
    // Writes the given level directly; SaveData() would store the old one, since PlayerLevel() is
    // not raised until the commit has succeeded.
    LocalStorage::SetInt(KEY, level);
    if (IActivitiesPanel* activities = GetRuntime().Get<IActivitiesPanel>()) activities->SaveStartValues();
}

void LevelProgress::OfferRewardLater() {
    engine::Log::Warning("level", "the level reward could not be saved; the full bar offers it again later");
    if (engine::ParticleSystem* particles = particleSystem.Get()) particles->Stop();
    // Cleared so that the retry can get past the check in CheckAndLevelUp(). The retry looks at
    // the bar again, as it may have dropped in the meantime, and does nothing if another
    // celebration is already running.
    celebrating_ = false;
    ExtensionHelper::WaitForSecondsCaller(*this, [this] {
        if (GetVal() >= 1.0f) CheckAndLevelUp();
    }, REWARD_RETRY_SECONDS);
}

// The level is set before UpdateLevel(), whose SaveData() stores PlayerLevel() and not its
// argument. The flag is cleared last, so a completion raised while the bars are reset or listeners
// run starts no second celebration.
void LevelProgress::EndCelebration(int level) {
    PlayerLevel(level);
    UpdateLevel(level, true);
    if (engine::ParticleSystem* particles = particleSystem.Get()) particles->Stop();
    celebrating_ = false;
}

// Used for the first announcement as well as for level-ups; only a level-up resets the activities
// and sends the analytics event. `i` must already be the run's level.
void LevelProgress::UpdateLevel(int i, bool isLevelUp) {
    // Stored at once, so a game that ends right after the reward keeps its new level.
    SaveData();
    GetRuntime().GetTrace().Write("level", {{"level", i}, {"levelUp", isLevelUp}});
    if (isLevelUp)
        if (IActivitiesPanel* activities = GetRuntime().Get<IActivitiesPanel>()) activities->ResetAllValues();
    // Raised after the activities are reset, so listeners to a level-up meet the new level with
    // its bars already started over.
    OnLevelUp().Raise(i, isLevelUp);
    PlayerInfoData::Instance().LevelInfoManager.UpdateLevel(i);
    if (isLevelUp) AnalyticsManager::SendEvent("Level", "CurrentLevel", std::to_string(i));
}
