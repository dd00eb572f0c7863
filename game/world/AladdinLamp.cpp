#include "game/world/AladdinLamp.h"

#include "engine/core/GameObject.h"

AladdinLamp::Services& AladdinLamp::Hooks() {
    static Services services;
    return services;
}

void AladdinLamp::OnCreate() {
    if (!particles) particles = Host().GetComponentInChildren<engine::ParticleSystem>(true);
}

void AladdinLamp::OnStart() {
    if (Hooks().AdReady)
        if (engine::Event<bool>* ready = Hooks().AdReady()) adReady_ = ready->Subscribe(this, &AladdinLamp::OnAdReady);
}

void AladdinLamp::OnDestroy() {
    if (adReady_ && Hooks().AdReady)
        if (engine::Event<bool>* ready = Hooks().AdReady()) ready->Unsubscribe(adReady_);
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
        co_await engine::Seconds(static_cast<double>(delay));
    }
}

void AladdinLamp::OnClick() {
    WorldObject::OnClick();
    if (!Hooks().OpenWatchDialog) return;
    engine::Ref<AladdinLamp> self(this);
    Hooks().OpenWatchDialog([self](ButtonClickType result) {
        AladdinLamp* lamp = self.Get();
        if (!lamp || result != ButtonClickType::ACCEPT) return;
        if (Hooks().ShowAd)
            Hooks().ShowAd([] {
                if (Hooks().OpenDispenser) Hooks().OpenDispenser();
            }, true);
        lamp->Hide();
    });
}
