#pragma once
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/economy/showcase/BaseItemCollection.h"
#include "game/world/WorldObject.h"

class Brush;
class Glue;

/// The brush holder: the selected brush's model stands in its cup; a tap carries it in front
/// of the tube ("MoveBrush"), where it takes a blob of paste and can then be dragged over his
/// teeth; released, it flies back in front of the tube, and once the teeth are clean, to its cup.
class BrushObject : public WorldObject, public engine::AnimationEventReceiver {
public:
    /// Seconds between two looks at whether the brush moves (its sound plays only then).
    static constexpr double SOUND_CHECK_SECONDS = 0.1;
    /// Positions closer than this count as the same.
    static constexpr float SAME_PLACE = 0.00001f;

    /// Where the brush waits for paste; it is dragged from here and comes back here.
    engine::Ref<engine::GameObject> activePos;
    /// Euler angles of the brush while it is held.
    glm::vec3 holdRotation{0.0f};
    /// The copy of the selected brush's model, under the holder.
    engine::Ref<engine::GameObject> model;
    /// The brush head: the model's first child.
    engine::Ref<engine::GameObject> pastePos;
    /// The blob of paste on the brush head; none without paste.
    engine::Ref<Glue> pasteObj;
    /// Enabled: the brush wiggles for attention. "MoveBrush" carries it to activePos and back.
    engine::Ref<engine::Animator> anim;
    /// The brushing sound, played while the brush moves over his teeth.
    engine::Ref<engine::AudioSource> brushing;
    /// Where the brush was at the last sound check.
    glm::vec3 lastPos{0.0f};
    /// Picture of the dialog that asks for a paste.
    std::string icon;
    /// The pastes, shown when the child must choose one.
    engine::Ref<BaseItemCollection> pasteCollection;

    /// The holder of this scene, or nullptr.
    static BrushObject* SelectedObject();

    /// Puts a copy of the brush's model in the holder, keeping the paste on it.
    void SetBrush(Brush& brush);
    /// Takes the blob off; with a template name, puts a new blob of it on the brush head.
    void ApplyPaste(std::string_view glue);
    void ExpandGlueBubble();
    /// Takes the paste off and sends the brush back to its cup.
    void OnBrushingFinished();
    void Vibrate(bool on);
    /// The helper hand taps on the brush.
    void PointAt();
    /// A brush model is there and shown.
    bool IsValid() const;
    /// Valid and waiting at activePos.
    bool IsInPosition() const;

    /// Animation events: arrived in front of the tube, back in the cup.
    void MovedToActivePos();
    void MovedToHolder();

    void OnClick() override;
    /// Only with paste on it.
    bool CanDrag() override;
    void InitDrag(const engine::Ray& ray, float hitDistance) override;
    /// Held by its head: the head is under the finger, so what the finger scrubs is brushed.
    void Drag(const engine::Ray& ray) override;
    void OnRelease() override;
    /// Also stops the tube's wiggle.
    void Hide() override;
    bool OnAnimationEvent(std::string_view name, std::optional<int> arg) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Routine SoundCheck();
    void BackInFrontOfTube();
    void SetMoveBrush(bool value);
};
