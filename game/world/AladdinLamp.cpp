/*
 * Shows the lamp while a video is available and the parents allow videos for coins, and turns a
 * tap into a watched clip and the dispenser panel. Availability arrives through OnAdReady, while
 * the parents' setting is polled in OnUpdate; both lead to Follow, which shows or hides. `shown_`
 * records the outcome and keeps a single sparkle routine running.
 */
#include "game/world/AladdinLamp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/foundation/PhraseBuilder.h"
#include "game/foundation/Provided.h"
#include "game/foundation/providers/IDispenserPanel.h"
#include "game/foundation/providers/IInterstitials.h"
#include "game/ui/dialogs/DialogBoxCreator.h"
#include "game/ui/parents/VideosForCoins.h"

void AladdinLamp::OnCreate() {
    // A particle system that is already set is kept; the search is only the fallback.
    if (!particles) particles = Host().GetComponentInChildren<engine::ParticleSystem>(true);
}

void AladdinLamp::OnStart() {
    if (IInterstitials* ads = GetRuntime().Get<IInterstitials>()) adReady_ = ListenAdReady(*ads, this, &AladdinLamp::OnAdReady);
}

void AladdinLamp::OnAdReady(bool available) {
    adAvailable_ = available;
    Follow();
}

bool AladdinLamp::Wanted() const { return adAvailable_ && VideosForCoins::Offered(); }

// The parents may turn videos for coins off or on while he stands in the room.
void AladdinLamp::OnUpdate() {
    // Acts only on a difference, so Show and Hide are not repeated every frame.
    if (Wanted() != shown_) Follow();
}

void AladdinLamp::Follow() {
    if (Wanted())
        Show();
    else
        Hide();
}

void AladdinLamp::Show() {
    WorldObject::Show();
    if (engine::GameObject* s = shadow.Get()) s->SetActive(true);
    // OnAdReady can call Show while the lamp is already out. Without this check a second routine
    // would start and the handle of the first would be lost.
    if (!shown_) bursts_ = StartRoutine(Bursts());
    shown_ = true;
}

void AladdinLamp::Hide() {
    WorldObject::Hide();
    if (engine::GameObject* s = shadow.Get()) s->SetActive(false);
    // Hide also runs when the lamp was never shown, and then there is no routine to stop.
    if (shown_) StopRoutine(bursts_);
    shown_ = false;
}

// Never ends by itself; Hide stops it. `delay` is read again on each round, so a change takes
// effect after the next burst.
engine::Routine AladdinLamp::Bursts() {
    for (;;) {
        if (engine::ParticleSystem* p = particles.Get()) p->Emit(20);
        co_await engine::Seconds(static_cast<double>(delay));
    }
}

void AladdinLamp::OnClick() {
    WorldObject::OnClick();
    // The lamp stays out when today's limit is used up, as Wanted looks only at whether videos are
    // offered at all. The limit is therefore checked here, at the tap.
    if (!VideosForCoins::LeftToday()) return VideosForCoins::ComeBackTomorrow(GetRuntime());
    DialogBoxCreator* dialogs = DialogBoxCreator::Instance();
    if (!dialogs) return;
    engine::Ref<AladdinLamp> self(this);
    dialogs->CreateNewDialogBox(PhraseBuilder("Dialog_WatchAndWinCoins"), PhraseBuilder("WatchVideo"), true, [self](ButtonClickType result) {
        AladdinLamp* lamp = self.Get();
        // The dialog may outlive the lamp, and closing it without accepting must not start a clip.
        if (!lamp || result != ButtonClickType::ACCEPT) return;
        if (IInterstitials* ads = lamp->GetRuntime().Get<IInterstitials>())
            ads->ShowAd([] {
                // Counted as the clip closes: the dispenser's prize is what it paid for.
                VideosForCoins::CountOne();
                if (IDispenserPanel* dispenser = Provided<IDispenserPanel>()) dispenser->OpenPanel();
            }, true);
        // The clip shown is gone; the next one the ads report brings the lamp back.
        lamp->adAvailable_ = false;
        // Hidden at once, together with the cleared flag, so the lamp cannot be tapped again for
        // the same clip.
        lamp->Hide();
    });
}
