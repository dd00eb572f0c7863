#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/providers/IEatingScenePlayer.h"
#include "game/scenes/common/ActivityScenePlayer.h"
#include "game/scenes/eating/EatingFace.h"

class FoodItem;

/// Bimbly at the table. A piece of food dragged toward his mouth makes him open it, the wider
/// the nearer it comes; at his mouth he eats it: the energy rises by the food's fill value and
/// the piece is used up. With energy full he only opens his mouth and says he is full.
class EatingScenePlayer : public ActivityScenePlayer<EatingScenePlayer>, public IEatingScenePlayer {
public:
    /// Below this distance (in the -1..1 look coordinates) from the finger to his mouth he opens it.
    float openMouthDistanceThreshold = 0.5f;
    /// The box over his mouth: food dropped in it is eaten.
    engine::Ref<engine::SpriteRenderer> mouthTransform;
    /// The last measured distance from the finger to his mouth.
    float distanceToMouth = 1.0f;
    engine::Ref<EatingFace> face;
    /// Where the bites sound (his voice has the words).
    engine::Ref<engine::AudioSource> biteSounds;
    std::shared_ptr<engine::AudioClip> crunchClip, munchClip, gulpClip, yumClip, fullClip;

    EatingScenePlayer() { Initialize(this); }

    /// The energy report; then "FoodStatus" shows the energy.
    void UpdateFillValue(float val, bool percBased) override;
    void OnScreenTouchDown(glm::vec3 position, WorldObject* dragged) override;
    void OnScreenTouchUp(glm::vec3 position) override;
    bool IsFull() const { return GetRemainingValue() <= 0.0f; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    /// Eating fills the energy, not an activity.
    void SetEventProgress() override;

private:
    void Feed(FoodItem& piece, glm::vec3 position);
    void Eat(FoodItem& piece);
    void SayFull();
    void ShowFoodStatus();
    void PlayBite(const std::shared_ptr<engine::AudioClip>& clip, float delay);
    void Say(const std::shared_ptr<engine::AudioClip>& clip, float delay);

    /// "I'm full" was said in this drag.
    bool saidFull_ = false;
};

/// The four meals share the controller; each scene has its own class.
class BreakfastScenePlayer : public EatingScenePlayer {};
class LunchScenePlayer : public EatingScenePlayer {};
class SnacksScenePlayer : public EatingScenePlayer {};
class DinnerScenePlayer : public EatingScenePlayer {};
