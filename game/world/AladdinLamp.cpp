/*
 * Reports from the ad service show or hide the lamp, and a routine emits particles while it is
 * shown. A click opens a dialog; accepting it requests an ad, whose callback opens the dispenser
 * panel, and hides the lamp.
 */
#include "game/world/AladdinLamp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/foundation/PhraseBuilder.h"
#include "game/foundation/Provided.h"
#include "game/foundation/providers/IDispenserPanel.h"
#include "game/foundation/providers/IInterstitials.h"
#include "game/ui/dialogs/DialogBoxCreator.h"

void AladdinLamp::OnCreate() {
    if (!particles) particles = Host().GetComponentInChildren<engine::ParticleSystem>(true);
}

void AladdinLamp::OnStart() {
    if (IInterstitials* ads = GetRuntime().Get<IInterstitials>()) adReady_ = ListenAdReady(*ads, this, &AladdinLamp::OnAdReady);
}

void AladdinLamp::OnAdReady(bool available) {
    if (available)
        Show();
    else
        Hide();
}

void AladdinLamp::Show() {
    WorldObject::Show();
    if (engine::GameObject* s = shadow.Get()) s->SetActive(true);
    // Show() may be called again while shown. A second loop would overwrite the handle of the
    // first, which Hide() could then no longer stop.
    if (!shown_) bursts_ = StartRoutine(Bursts());
    shown_ = true;
}

void AladdinLamp::Hide() {
    WorldObject::Hide();
    if (engine::GameObject* s = shadow.Get()) s->SetActive(false);
    if (shown_) StopRoutine(bursts_);
    shown_ = false;
}

engine::Routine AladdinLamp::Bursts() {
    for (;;) {
        if (engine::ParticleSystem* p = particles.Get()) p->Emit(20);
        // The delay is read anew each round, so a change takes effect from the next wait.
        co_await engine::Seconds(static_cast<double>(delay));
    }
}

void AladdinLamp::OnClick() {
    WorldObject::OnClick();
    DialogBoxCreator* dialogs = DialogBoxCreator::Instance();
    if (!dialogs) return;
    // The lamp may be destroyed before the dialog is answered, so the callback holds a reference
    // it can test, not a bare this.
    engine::Ref<AladdinLamp> self(this);
    dialogs->CreateNewDialogBox(PhraseBuilder("Dialog_WatchAndWinCoins"), PhraseBuilder("WatchVideo"), true, [self](ButtonClickType result) {
        AladdinLamp* lamp = self.Get();
        if (!lamp || result != ButtonClickType::ACCEPT) return;
        if (IInterstitials* ads = lamp->GetRuntime().Get<IInterstitials>())
            ads->ShowAd([] {
                if (IDispenserPanel* dispenser = Provided<IDispenserPanel>()) dispenser->OpenPanel();
            }, true);
        lamp->Hide();
    });
}
