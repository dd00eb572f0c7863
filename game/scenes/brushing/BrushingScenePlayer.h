#pragma once
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/scenes/common/ActivityScenePlayer.h"

class BrushObject;
class Mouthwash;

/// Bimbly at the bathroom sink. A brush with paste over his teeth brushes them: the activity
/// fills in steps (a little over 11.25 s of brushing from empty to full), foam grows in his
/// mouth and his teeth turn clean; near his mouth he opens it wider the closer the brush
/// comes. A mouthwash at his mouth makes him rinse.
class BrushingScenePlayer : public ActivityScenePlayer<BrushingScenePlayer>, public engine::AnimationEventReceiver {
public:
    /// Seconds of brushing that fill the activity from empty to full.
    static constexpr float SECONDS_TO_FILL = 11.25f;
    /// The mouthwash is held this many pixels above the point that must reach his mouth.
    static constexpr float MOUTHWASH_REACH = 50.0f;
    static constexpr const char* BLEND = "_Blend";

    /// Below this distance (world units) from the brush head to the teeth centre he opens his mouth.
    float openMouthDistanceThreshold = 2.0f;
    /// The box over his teeth: its world bounds are where brushing happens.
    engine::Ref<engine::SpriteRenderer> teethBox;
    /// His teeth: "_Blend" goes from their unbrushed (0) to their brushed (1) look with the activity.
    engine::Ref<engine::SpriteRenderer> bodyRenderer;
    engine::Ref<engine::ParticleSystem> mouthwashParticleSystem;
    /// The foam in his mouth, scaled together.
    std::vector<engine::Ref<engine::GameObject>> foams;
    /// Where the helper hand shows the mouthwash should go.
    engine::Ref<engine::GameObject> mouthWashPos;
    bool hasShownMouthwashHelper = false;
    std::shared_ptr<engine::AudioClip> gargleClip;
    std::shared_ptr<engine::AudioClip> spitClip;
    /// His own cheer when his teeth are clean.
    std::shared_ptr<engine::AudioClip> cleanClip;

    BrushingScenePlayer() { Initialize(this); }

    /// The base report; then the teeth, the foam and the blob follow the call, reported or not.
    void UpdateFillValue(float val, bool percBased) override;
    /// Each foam node's uniform scale becomes (its x scale + val) mod 1.
    void IncreaseBubbleSize(float val);
    void SetBubbleSize(float val);
    /// The rinsing splash; the foam is gone.
    void PlayMouthwashParticleSytem();

    void OnScreenTouchDown(glm::vec3 position, WorldObject* dragged) override;
    void OnScreenTouchUp(glm::vec3 position) override;
    bool OnAnimationEvent(std::string_view name, std::optional<int> arg) override;

protected:
    void OnStart() override;

private:
    void Brush(const BrushObject& brush);
    void Rinse(Mouthwash& mouthwash, glm::vec3 position);
    void ShowCleanness();
    void PlayOwn(const std::shared_ptr<engine::AudioClip>& clip);

    bool cheered_ = false;
};
