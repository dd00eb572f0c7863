#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/scenes/bathing/Temperature.h"
#include "game/world/WorldObject.h"

/// The hand shower: held, its water cone stretches out and sprays; bubbles the water reaches
/// wash away, and on him the water starts his bath at the dial's temperature. Let go, it
/// flies back to its hook and the water stops; on the hook its water reaches nothing.
class Shower : public WorldObject {
public:
    /// Seconds the cone takes to stretch out or draw back.
    static constexpr float CONE_SECONDS = 1.0f;

    /// The water cone: its contact area, drawn as the stream, stretched along its local y.
    engine::Ref<engine::GameObject> showerTrigger;
    /// The spray of drops.
    engine::Ref<engine::ParticleSystem> ps;
    /// The cone's length scale while spraying (1 at rest).
    float maxYSzie = 6.0f;
    Temperature waterTemperature = Temperature::Normal;
    /// The running water.
    engine::Ref<engine::AudioSource> shower;
    /// The stream's picture, tinted by the temperature.
    engine::Ref<engine::SpriteRenderer> stream;

    /// The helper hand from the shower to him.
    void ShowHelper();
    void InitDrag(const engine::Ray& ray, float hitDistance) override;
    void OnRelease() override;
    void SetTemperature(Temperature temperature);
    /// -1 hot, 0 normal, 1 cold; anything else is normal.
    void SetTemperature(int value);
    Temperature GetWaterTemperature() const { return waterTemperature; }
    bool IsSpraying() const { return spraying_; }

private:
    void StretchCone(float length);
    /// The water's contact area on or off.
    void SetWaterReaches(bool reaches);
    bool spraying_ = false;
};
