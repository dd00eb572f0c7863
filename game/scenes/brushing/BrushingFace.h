#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

/// His mouth at the sink, from his animation parameters: a toothy grin at rest, opening wider
/// as the brush comes near ("Open", "Distance"), wide open while brushed ("Brushing"), and
/// leaning toward the brush head across his teeth ("PastePos").
class BrushingFace : public engine::Component {
public:
    /// How open the grin is at rest (0..1).
    static constexpr float REST_OPENING = 0.4f;
    /// How far (local units) the mouth leans toward the brush at either edge of his teeth.
    static constexpr float LEAN = 0.05f;
    /// How quickly the mouth follows, per second.
    static constexpr float FOLLOW = 12.0f;

    engine::Ref<engine::Animator> animator;
    /// The grin with the teeth in it: scaled open, moved to lean.
    engine::Ref<engine::GameObject> mouth;

    /// 0 closed .. 1 wide open, as the parameters ask now.
    float WantedOpening() const;

protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    float opening_ = REST_OPENING;
    float lean_ = 0.0f;
    glm::vec3 rest_{0.0f};
};
