/*
 * Switches one bubble between hidden and showing as soap or water touches it, and reports each
 * change to the boy's scene player. The picture being enabled is the state itself: Soaped turns it
 * on at once, Washed only after the shrink, through HideFoam.
 */
#include "game/scenes/bathing/Foam.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/tween/Tween.h"
#include "game/scenes/bathing/BathingScenePlayer.h"
#include "game/scenes/bathing/Shower.h"
#include "game/scenes/bathing/Soap.h"

void Foam::OnStart() {
    if (!renderer) renderer = Host().GetComponent<engine::SpriteRenderer>();
}

bool Foam::IsShowing() const {
    const engine::SpriteRenderer* r = renderer.Get();
    return r && r->Enabled();
}

void Foam::OnTriggerEnter2D(engine::Collider2D&, engine::Collider2D& other) {
    const engine::GameObject& area = other.Host();
    // Soap on a showing bubble and water on a hidden one do nothing, so no bubble is counted
    // twice.
    if (IsShowing() && area.GetComponentInParent<Shower>()) Washed();
    else if (!IsShowing() && area.GetComponentInParent<Soap>()) Soaped();
}

void Foam::Soaped() {
    if (engine::SpriteRenderer* r = renderer.Get()) r->Enabled(true);
    engine::Tween::KillTweensOf(HostTransform());
    const float size = GetRuntime().GetRandom().Range(minSize, maxSize);
    engine::Tween::Scale(HostTransform(), size, CHANGE_SECONDS).SetDelay(Wait()).SetEase(engine::Ease::InCirc);
    // Counted right away, before the growth has even started.
    if (BathingScenePlayer* boy = BathingScenePlayer::Instance()) boy->SetFoam(true);
}

void Foam::Washed() {
    // Water touching it again while it is on its way out must not wash it twice: the shrink
    // already waiting is replaced, so HideFoam runs once.
    engine::Tween::KillTweensOf(HostTransform());
    const engine::Ref<Foam> self(this);
    engine::Tween::Scale(HostTransform(), 0.0f, CHANGE_SECONDS).SetDelay(Wait()).SetEase(engine::Ease::InCirc).OnComplete([self] {
        // The reference is tested first, in case the bubble is gone when the shrink ends.
        if (self) self->HideFoam();
    });
}

void Foam::HideFoam() {
    if (engine::SpriteRenderer* r = renderer.Get()) r->Enabled(false);
    // The shrink ended at 0; the next growth starts from 1.
    HostTransform().LocalScale(glm::vec3(1.0f));
    if (BathingScenePlayer* boy = BathingScenePlayer::Instance()) boy->SetFoam(false);
}

float Foam::Wait() { return GetRuntime().GetRandom().Range(SHORTEST_WAIT, LONGEST_WAIT); }
