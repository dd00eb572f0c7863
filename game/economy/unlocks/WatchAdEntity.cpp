/*
 * Ties the offer's button to the ad manager and leads from the click to the reward. OnAdReady and
 * SetCheck each store one condition and let Check decide whether the button shows. A click asks
 * through a dialog, accepting it starts the video, and the video's callback calls OnAdComplete.
 */
#include "game/economy/unlocks/WatchAdEntity.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/foundation/PhraseBuilder.h"
#include "game/foundation/providers/IInterstitials.h"
#include "game/ui/dialogs/DialogBoxCreator.h"
#include "game/ui/panels/ButtonSound.h"

// Both flags are false by default, so a button left visible in the scene is hidden until they are
// set.
void WatchAdEntity::OnStart() { Check(); }

// The ad manager may come after the offer, or be replaced: the offer follows the one there is.
void WatchAdEntity::OnUpdate() {
    IInterstitials* ads = GetRuntime().Get<IInterstitials>();
    if (ads == listenedAds_) return;
    listenedAds_ = ads;
    // Drops the subscription to the previous manager before listening to the next one.
    adReady_ = {};
    if (ads)
        adReady_ = ListenAdReady(*ads, this, &WatchAdEntity::OnAdReady);
    else
        OnAdReady(false);
}

void WatchAdEntity::OnAdReady(bool ready) {
    isAdReady = ready;
    Check();
}

void WatchAdEntity::SetCheck(bool value) {
    enableCheck = value;
    Check();
}

void WatchAdEntity::Check() {
    if (enableCheck && isAdReady)
        Show();
    else
        Hide();
}

void WatchAdEntity::Show() {
    if (engine::GameObject* b = button.Get()) b->SetActive(true);
}

void WatchAdEntity::Hide() {
    if (engine::GameObject* b = button.Get()) b->SetActive(false);
}

void WatchAdEntity::OnClick() {
    PlayButtonSound();
    Offer("");
}

void WatchAdEntity::Offer(const std::string& icon) {
    DialogBoxCreator* dialogs = DialogBoxCreator::Instance();
    if (!dialogs) {
        engine::Log::Warning("ads", "no dialogs to offer the video in");
        return;
    }
    // The dialog may outlast this offer, so the answer goes through a Ref and is ignored once the
    // offer is gone.
    const engine::Ref<WatchAdEntity> self(this);
    auto watch = [self](ButtonClickType click) {
        if (click == ButtonClickType::ACCEPT && self) self->WatchVideo();
    };
    if (icon.empty())
        dialogs->CreateNewDialogBox(PhraseBuilder(GetDialogText()), PhraseBuilder("WatchVideo"), true, watch);
    else
        dialogs->CreateNewDialogBox(PhraseBuilder(GetDialogText()), icon, PhraseBuilder("WatchVideo"), true, watch);
}

void WatchAdEntity::WatchVideo() {
    IInterstitials* ads = GetRuntime().Get<IInterstitials>();
    if (!ads) {
        engine::Log::Info("ads", "no ad manager: the video cannot be shown");
        return;
    }
    const engine::Ref<WatchAdEntity> self(this);
    ads->ShowAd([self] {
        if (WatchAdEntity* offer = self.Get()) offer->OnAdComplete();
    }, true);
    // Leaves both flags as they are, so the next readiness report or SetCheck may show the button
    // again.
    Hide();
}
