#include "game/ui/controls/HelperHandTap.h"

#include "engine/core/Transform.h"

// Starts switched off: the hand taps only when a caller asks for the tapping hand.
void HelperHandTap::OnCreate() { Enabled(false); }

void HelperHandTap::OnEnable() {
    engine::Transform& transform = HostTransform();
    transform.LocalScale(glm::vec3{1.0f});
    // Tied to this component, not to the hand's object, so stopping the hand's moves leaves it be.
    tap_ = engine::Tween::To([&transform] { return transform.LocalScale(); },
                             [&transform](glm::vec3 s) { transform.LocalScale(s); }, glm::vec3{pressedScale, pressedScale, 1.0f},
                             pressSeconds)
               .SetEase(engine::Ease::InOutSine)
               .SetLoops(-1, engine::LoopType::Yoyo)
               .SetTarget(*this);
}

void HelperHandTap::OnDisable() {
    tap_.Kill();
    HostTransform().LocalScale(glm::vec3{1.0f});
}
