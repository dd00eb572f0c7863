#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/economy/NonConsumableObject.h"

/// A massage of the yoga room's shop: a tool the child strokes over him while he lies on the
/// mat. Chosen, the helper hand shows the stroke from `startMassage` to `endMassage`; once the
/// tool is moved or put away the hand goes.
class Massage : public NonConsumableObject {
public:
    /// Seconds after the choice before the hand shows the stroke.
    static constexpr double HINT_DELAY = 0.5;

    /// Two places on him between which the hand shows the stroke.
    engine::Ref<engine::GameObject> startMassage;
    engine::Ref<engine::GameObject> endMassage;
    /// It tickles him (a feather) rather than soothing him.
    bool tickles = false;

    void OnSelected() override;
    void Hide() override;
    void Drag(const engine::Ray& ray) override;

private:
    engine::Routine ShowStroke();

    engine::RoutineHandle stroke_;
};
