/*
 * Moves the soap between the rim, activePos and the hand, and runs its rubbing sound. A tap starts
 * a flight whose end makes the soap draggable, a drag switches the contact area on, and a release
 * starts the flight back. The drag handlers share isDragging with SoundCheck, a routine started at
 * creation that compares positions at intervals instead of being told of movement.
 */
#include "game/scenes/bathing/Soap.h"

#include <glm/geometric.hpp>

#include "game/economy/showcase/VirtualItemShowcase.h"
#include "game/scenes/bathing/BathingScenePlayer.h"
#include "game/ui/controls/HelperManager.h"

namespace {
bool SameSoapPlace(glm::vec3 a, glm::vec3 b) { return glm::distance(a, b) < Soap::SAME_PLACE; }

void HideSoapHelper() {
    if (HelperManager* helper = HelperManager::Instance()) helper->HideHelper();
}
}  // namespace

void Soap::OnCreate() {
    WorldObject::OnCreate();
    lastPos = HostTransform().Position();
    StartRoutine(SoundCheck());
}

void Soap::ShowHelper() {
    HelperManager* helper = HelperManager::Instance();
    engine::GameObject* seen = visiblePart ? visiblePart.Get() : &Host();
    if (helper) helper->ShowHelper(seen->transform);
}

bool Soap::IsPresented() const {
    const engine::GameObject* at = activePos.Get();
    return at && SameSoapPlace(HostTransform().Position(), at->transform.Position());
}

void Soap::OnClick() {
    WorldObject::OnClick();
    if (!activePos || IsPresented()) return;
    const engine::Ref<Soap> self(this);
    MoveTo(activePos.Get(), RETURN_MOVE_SECONDS, RETURN_ROTATE_SECONDS, [self] {
        if (self) self->Presented();
    });
}

void Soap::Presented() {
    isDragable = true;
    HelperManager* helper = HelperManager::Instance();
    const BathingScenePlayer* boy = BathingScenePlayer::Instance();
    if (helper && boy) helper->ShowHelper(HostTransform(), boy->HelperTarget());
}

void Soap::InitDrag(const engine::Ray& ray, float distance) {
    WorldObject::InitDrag(ray, distance);
    HostTransform().EulerAngles(holdRotation);
    if (engine::GameObject* area = collider.Get()) area->SetActive(true);
    HideSoapHelper();
    isDragging = true;
    if (VirtualItemShowcase* showcase = VirtualItemShowcase::Instance(); showcase && showcase->IsOpen()) showcase->ClosePanel();
}

void Soap::OnRelease() {
    const engine::Ref<Soap> self(this);
    // The base class's release waits until the soap has reached activePos. The qualified call
    // matters: a plain OnRelease() would land in this override again and start another flight.
    MoveTo(activePos.Get(), RETURN_MOVE_SECONDS, RETURN_ROTATE_SECONDS, [self] {
        if (self) self->WorldObject::OnRelease();
    });
    // Presented sets this back to true at the end of the next tap's flight.
    isDragable = false;
    HostTransform().EulerAngles(releaseRotation);
    if (engine::GameObject* area = collider.Get()) area->SetActive(false);
    isDragging = false;
}

engine::Routine Soap::SoundCheck() {
    if (engine::AudioSource* sound = soap.Get()) {
        // Started and paused at once, so the loop below needs just UnPause and Pause and the sound
        // goes on from where it stopped.
        sound->Play();
        sound->Pause();
    }
    while (true) {
        co_await engine::Seconds(SOUND_CHECK_SECONDS);
        engine::AudioSource* sound = soap.Get();
        if (!sound) continue;
        const glm::vec3 now = HostTransform().Position();
        if (isDragging && !SameSoapPlace(now, lastPos)) {
            sound->UnPause();
            // Moves along during a rub alone. A flight while nobody holds the soap leaves lastPos
            // behind, so the first check of the next hold still compares with the old place.
            lastPos = now;
        } else {
            sound->Pause();
        }
    }
}
