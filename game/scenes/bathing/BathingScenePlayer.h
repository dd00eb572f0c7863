#pragma once
#include <memory>
#include <optional>
#include <string_view>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics2d/ContactListener2D.h"
#include "engine/tween/Ease.h"
#include "game/scenes/common/ActivityScenePlayer.h"

class Shower;
class Soap;

/// Bimbly in the tub. The soap grows bubbles on him; once more than three quarters show, the
/// hand points at the shower. While the shower's water touches him he bathes ("IsBathing",
/// with "WaterVal" the water's temperature from the moment it first touched him), slides about
/// the tub, and his bathing fills the activity in steps (a little over 15 s from empty to full).
class BathingScenePlayer : public ActivityScenePlayer<BathingScenePlayer>,
                           public engine::AnimationEventReceiver,
                           public engine::ContactListener2D {
public:
    /// Seconds of bathing that fill the activity from empty to full.
    static constexpr float SECONDS_TO_FILL = 15.0f;
    /// The shower hint comes once more than this share of the bubbles show.
    static constexpr float SHOWER_HINT_SHARE = 0.75f;
    /// Seconds between two giggles at the foam.
    static constexpr double GIGGLE_GAP = 2.5;

    /// Local x he slides to in the tub, left and right.
    float leftPos = -1.0f;
    float rightPos = 1.0f;
    /// Seconds of one slide.
    float moveLength = 0.8f;
    engine::Ease easeType = engine::Ease::InOutSine;
    /// Bubbles on him (counted on his first frame, hidden ones too) and showing now.
    int maxBubbles = 0;
    int currentBubbles = 0;
    engine::Ref<Soap> soap;
    engine::Ref<Shower> shower;
    /// The shower hint was given in this visit.
    bool hasUsedShower = false;
    /// Where the hints point at him (his chest).
    engine::Ref<engine::GameObject> helperTarget;
    /// His own sounds: at the foam, in warm, cold and hot water, and when he is clean.
    std::shared_ptr<engine::AudioClip> giggleClip;
    std::shared_ptr<engine::AudioClip> splashClip;
    std::shared_ptr<engine::AudioClip> shiverClip;
    std::shared_ptr<engine::AudioClip> hotClip;
    std::shared_ptr<engine::AudioClip> cleanClip;
    /// The water splashing as the shower's water first reaches him.
    engine::Ref<engine::AudioSource> splash;

    BathingScenePlayer() { Initialize(this); }

    /// One bubble more (true) or fewer (false); never below none.
    void SetFoam(bool shown);
    /// Animation events of his tub moves.
    void PredictNextPos();
    void MoveToPos();
    void MoveToCenter();
    engine::Transform& HelperTarget() const;

    void UpdateFillValue(float val, bool percBased) override;
    void OnTriggerEnter2D(engine::Collider2D& own, engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& own, engine::Collider2D& other) override;
    void OnScreenTouchDown(glm::vec3 position, WorldObject* dragged) override;
    void OnScreenTouchUp(glm::vec3 position) override;
    bool OnAnimationEvent(std::string_view name, std::optional<int> arg) override;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void SlideTo(float x);
    void PlayOwn(const std::shared_ptr<engine::AudioClip>& clip);
    const std::shared_ptr<engine::AudioClip>& WaterClip(int waterVal) const;

    double lastGiggle_ = -GIGGLE_GAP;
    bool cheered_ = false;
};
