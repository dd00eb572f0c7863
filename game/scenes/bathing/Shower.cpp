/*
 * Takes the shower through one hold: picking it up turns on the water's contact area, stretches
 * the cone and starts spray and sound, and letting go undoes this. The contact area goes off last,
 * once the cone has drawn back. Both drag handlers set spraying_ before they call StretchCone,
 * which reads it to tell a stretch from a draw-back. The temperature does not depend on the hold;
 * it changes the stored value and the stream's tint.
 */
#include "game/scenes/bathing/Shower.h"

#include "engine/physics2d/Collider2D.h"
#include "engine/tween/Tween.h"
#include "game/scenes/bathing/BathingScenePlayer.h"
#include "game/ui/controls/HelperManager.h"

namespace {
/// The stream's tint: warm for hot water, icy for cold.
glm::vec4 StreamTint(Temperature temperature) {
    switch (temperature) {
        case Temperature::Hot: return {1.0f, 0.72f, 0.55f, 0.85f};
        case Temperature::Cold: return {0.72f, 0.9f, 1.0f, 0.9f};
        case Temperature::Normal: break;
    }
    return {1.0f, 1.0f, 1.0f, 0.85f};
}
}  // namespace

void Shower::ShowHelper() {
    HelperManager* helper = HelperManager::Instance();
    const BathingScenePlayer* boy = BathingScenePlayer::Instance();
    if (helper && boy) helper->ShowHelper(HostTransform(), boy->HelperTarget());
}

void Shower::InitDrag(const engine::Ray& ray, float distance) {
    WorldObject::InitDrag(ray, distance);
    SetWaterReaches(true);
    spraying_ = true;
    StretchCone(maxYSzie);
    if (engine::ParticleSystem* spray = ps.Get()) spray->Play();
    if (HelperManager* helper = HelperManager::Instance()) helper->HideHelper();
    if (engine::AudioSource* sound = shower.Get()) sound->Play();
}

void Shower::OnRelease() {
    WorldObject::OnRelease();
    spraying_ = false;
    StretchCone(1.0f);
    if (engine::ParticleSystem* spray = ps.Get()) spray->Stop();
    if (engine::AudioSource* sound = shower.Get()) sound->Stop();
}

void Shower::StretchCone(float length) {
    engine::GameObject* cone = showerTrigger.Get();
    if (!cone) return;
    // A grab soon after a release would otherwise leave two tweens pulling at the same scale.
    engine::Tween::KillTweensOf(cone->transform);
    const glm::vec3 scale = cone->transform.LocalScale();
    // x and z keep their present values, so just the length changes: from 1 to 6 with the default
    // maxYSzie.
    engine::Tween tween = engine::Tween::Scale(cone->transform, {scale.x, length, scale.z}, CONE_SECONDS);
    if (spraying_) return;
    // Drawn back, the drops left on the head wash nothing: the shower on its hook stays dry
    // even when he slides close to it.
    const engine::Ref<Shower> self(this);
    tween.OnComplete([self] {
        // Looked at again when the tween ends, since the shower may be gone by then or held anew,
        // and a held one must keep its contact area.
        if (self && !self->spraying_) self->SetWaterReaches(false);
    });
}

void Shower::SetWaterReaches(bool reaches) {
    engine::GameObject* cone = showerTrigger.Get();
    if (engine::Collider2D* area = cone ? cone->GetComponent<engine::Collider2D>() : nullptr) area->Enabled(reaches);
}

void Shower::SetTemperature(Temperature temperature) {
    waterTemperature = temperature;
    if (engine::SpriteRenderer* s = stream.Get()) s->material.color = StreamTint(temperature);
}

void Shower::SetTemperature(int value) {
    SetTemperature(value == -1 ? Temperature::Hot : value == 1 ? Temperature::Cold : Temperature::Normal);
}
