#pragma once
#include <functional>

#include "engine/core/Event.h"
#include "engine/render/ParticleSystem.h"
#include "game/ui/dialogs/ButtonClickType.h"
#include "game/world/WorldObject.h"

/// The magic lamp: shows itself while a rewarded video can be played, sparkles every few
/// seconds, and offers coins for watching one.
class AladdinLamp : public WorldObject {
public:
    /// Among the children, inactive ones included; found when created.
    engine::Ref<engine::ParticleSystem> particles;
    /// Seconds between bursts.
    int delay = 4;
    /// Shown and hidden with the lamp.
    engine::Ref<engine::GameObject> shadow;

    /// The ad manager, the dialog and the prize dispenser, through these (wired by their owners).
    struct Services {
        /// The ad manager's availability event (InterestialManager::AdReady).
        std::function<engine::Event<bool>*()> AdReady;
        /// InterestialManager::ShowAd(onComplete, preferRewardVideo).
        std::function<void(std::function<void()> onComplete, bool preferRewardVideo)> ShowAd;
        /// Opens the dialog "Dialog_WatchAndWinCoins" with the button "WatchVideo" and a close button.
        std::function<void(std::function<void(ButtonClickType)> onResult)> OpenWatchDialog;
        /// Opens the coin dispenser panel.
        std::function<void()> OpenDispenser;
    };
    static Services& Hooks();

    void Show() override;
    void Hide() override;
    void OnClick() override;
    bool IsShown() const { return shown_; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Routine Bursts();
    void OnAdReady(bool available);

    engine::RoutineHandle bursts_{};
    engine::Subscription adReady_{};
    bool shown_ = false;
};
