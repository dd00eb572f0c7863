#pragma once
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/render/ParticleSystem.h"
#include "game/foundation/FillProgress.h"
#include "game/foundation/Provided.h"
#include "game/ui/dialogs/DialogBox.h"

/// The level bar, the mean of the category bars. When it fills, a celebration plays and a
/// dialog pays the completed level's coins; taking them raises the level and announces it.
/// After the last level the child starts over at level 1 or goes on at level 30.
class LevelProgress : public FillProgress {
public:
    static constexpr const char* KEY = "Level";
    /// Seconds of celebration before the reward dialog.
    static constexpr float DIALOG_DELAY = 1.0f;
    /// The dialog is made this long before it shows, drawn unseen: its pictures and texts are
    /// made after the boy's cheer and before the frame that opens it.
    static constexpr float DIALOG_PREPARED_AHEAD = 0.4f;
    /// The particles burst this far in front of the camera.
    static constexpr float PARTICLE_DISTANCE = 5.0f;
    /// Seconds before a reward the save could not keep is celebrated and offered again.
    static constexpr float REWARD_RETRY_SECONDS = 60.0f;
    /// The camera size the particles' sizes are made for; other sizes scale them.
    static constexpr float PARTICLE_CAMERA_SIZE = 3.6f;

    /// The category values; taken from the activities panel at start when left empty.
    std::vector<engine::Ref<FillProgress>> babyPorgresses;
    /// The picture of the level-completed dialog.
    std::string coinSprite = "art/ui/coin.svg";
    engine::Ref<engine::ParticleSystem> particleSystem;

    /// The level value of this run; empty before it is created or once destroyed.
    static LevelProgress* Instance() { return Provided<LevelProgress>(); }
    /// (level, is a level-up): the level at start (false) and after every change (true).
    static engine::Event<int, bool>& OnLevelUp();
    /// The current level of the run; 1 or more once the level logic has started.
    static int PlayerLevel();
    static void PlayerLevel(int level);

    std::string Name() const override { return KEY; }
    void SaveData() override;
    void LoadData() override;

    void OnStatusChange();
    /// From the full bar until the reward is taken.
    bool Celebrating() const { return celebrating_; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void Announce();
    void CheckAndLevelUp();
    enum class Showing { Now, Later };
    void PrepareDelayDialog();
    void ShowDelayDialog();
    /// The dialog of the level just completed, shown now or held unseen for ShowDelayDialog();
    /// without dialogs to show, shown now means its answer is taken at once.
    void MakeDelayDialog(Showing showing);
    void MakeMaxLevelDialog(Showing showing);
    void MakeRewardDialog(int completed, Showing showing);
    /// The coins of the completed level, as its ladder button says (the rule when it has none).
    int RewardOf(int completed) const;
    void PlayCelebration();
    /// Writes `level` and the emptied bars to the store, the values left as they are.
    void SaveReached(int level);
    /// The coins could not be kept: the celebration ends with the level and the bars as they
    /// were, and the full bar offers the reward again.
    void OfferRewardLater();
    void EndCelebration(int level);
    void UpdateLevel(int i, bool isLevelUp);

    std::vector<engine::ScopedSubscription> statusChanges_;
    engine::ScopedSubscription complete_;
    glm::vec2 particleSize_{0.0f};
    bool celebrating_ = false;
    engine::Ref<DialogBox> comingDialog_;
};
