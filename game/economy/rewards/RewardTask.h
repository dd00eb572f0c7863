#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/rewards/ITaskBehaviour.h"

/// Base of the free-coins page's tasks: a row with a button, its reward while it can be done
/// and a "done" sign while it cannot.
class RewardTask : public engine::Component, public ITaskBehaviour {
public:
    /// The reward, paid through the wallet.
    int coins = 0;
    /// Shown while the task can be done; it shows the reward.
    engine::Ref<engine::GameObject> price;
    /// Shown while it cannot.
    engine::Ref<engine::GameObject> claimed;
    /// Shows `coins`; filled when the task is created.
    engine::Ref<engine::Text> pirceUI;
    /// The row's button.
    engine::Ref<engine::Button> button;

    ITaskCompleteCheck* TaskCompleteCheck() override { return dynamic_cast<ITaskCompleteCheck*>(this); }
    void ActivateTask() override { SetActive(true); }
    void DeactivateTask() override { SetActive(false); }
    bool IsActive() const { return active_; }

protected:
    void OnCreate() override;
    /// "You won {coins} coins!" with one "Claim" button; `onClaim` runs on it. Without a dialog
    /// maker `onClaim` runs at once, so the reward is never lost.
    void ShowWonDialog(const std::string& picture, std::function<void()> onClaim);
    /// Adds `coins` to the wallet, committed with what `record` writes; false (nothing paid,
    /// nothing recorded) when the save cannot keep them.
    bool Credit(const std::function<void()>& record = {});

private:
    void SetActive(bool active);
    bool active_ = false;
};
