#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

/// His mouth at the table, from his animation parameters: closed at rest, opening wider the
/// nearer the food comes ("Open", "FoodDistance"), munching while he chews a bite.
class EatingFace : public engine::Component {
public:
    /// Seconds a bite is chewed, and munches a second.
    static constexpr float CHEW_SECONDS = 1.0f;
    static constexpr float MUNCHES_PER_SECOND = 5.0f;
    /// How quickly the mouth follows, per second.
    static constexpr float FOLLOW = 14.0f;
    /// Sizes the open mouth is drawn at.
    static constexpr float OPENING_STEPS = 6.0f;

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> open;
    engine::Ref<engine::GameObject> closed;

    /// Starts the munching of one bite.
    void Chew() { chewLeft_ = CHEW_SECONDS; }
    /// 0 closed .. 1 wide open, as he wants it now.
    float WantedOpening() const;
    float Opening() const { return opening_; }

protected:
    void OnLateUpdate() override;

private:
    float opening_ = 0.0f;
    float chewLeft_ = 0.0f;
};
