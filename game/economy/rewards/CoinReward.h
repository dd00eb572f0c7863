#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"

/// The coin that flies into the coin counter while a credit is counted up: from its resting
/// place to the counter's coin, with the coin sound, again and again while `animate` holds.
class CoinReward : public engine::Component {
public:
    /// The picture that flies; hidden between flights.
    engine::Ref<engine::RectTransform> coin;
    /// The counter's coin it flies to.
    engine::Ref<engine::RectTransform> target;
    bool animate = false;
    /// Seconds per flight.
    float transitionTime = 0.0f;

    void SetAnimate(bool on, float seconds) {
        animate = on;
        transitionTime = seconds;
    }
    bool IsAnimating() const { return animate; }
    /// Flights made so far.
    int Flights() const { return flights_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Fly();
    /// From the coin's resting place to the target's centre, in the coin's parent's units.
    glm::vec3 OffsetToTarget() const;

    int flights_ = 0;
};
