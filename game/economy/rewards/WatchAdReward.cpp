#include "game/economy/rewards/WatchAdReward.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/foundation/providers/IInterstitials.h"
#include "game/ui/parents/VideosForCoins.h"

void WatchAdReward::OnCreate() {
    RewardTask::OnCreate();
    ListenToAds();
}

void WatchAdReward::OnEnable() { ListenToAds(); }

void WatchAdReward::ListenToAds() {
    if (listening_) return;
    IInterstitials* ads = GetRuntime().Get<IInterstitials>();
    if (!ads) return;
    adReady_ = ListenAdReady(*ads, this, &WatchAdReward::OnAdReady);
    listening_ = true;
}

bool WatchAdReward::IsTaskAvailable() { return isAdReady && VideosForCoins::Offered(); }

void WatchAdReward::OnAdReady(bool ready) {
    isAdReady = ready;
    if (IsTaskAvailable())
        ActivateTask();
    else
        DeactivateTask();
}

void WatchAdReward::StartTask() {
    if (!VideosForCoins::Offered()) return DeactivateTask();
    if (!VideosForCoins::LeftToday()) return VideosForCoins::ComeBackTomorrow(GetRuntime());
    IInterstitials* ads = GetRuntime().Get<IInterstitials>();
    if (!ads) {
        engine::Log::Info("rewards", "no ad manager: the video task cannot start");
        return;
    }
    const engine::Ref<WatchAdReward> self(this);
    ads->ShowAd([self] {
        if (WatchAdReward* task = self.Get()) task->OnTaskComplete();
    }, true);
    DeactivateTask();
}

void WatchAdReward::OnTaskComplete() {
    // Paid as the video closes, so a game ended with the dialog up keeps the coins; coins the
    // save refused are tried again on the claim, and if it still cannot keep them the task is
    // offered again. The clip is counted in the commit that pays for it.
    if (Credit(VideosForCoins::CountOne)) return ShowWonDialog("", [] {});
    const engine::Ref<WatchAdReward> self(this);
    ShowWonDialog("", [self] {
        if (WatchAdReward* task = self.Get(); task && !task->Credit(VideosForCoins::CountOne)) task->ActivateTask();
    });
}
