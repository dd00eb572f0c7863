#pragma once
#include <glm/vec3.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/world/WorldObject.h"

/// The soap on the tub's rim: a tap brings it forward to activePos, where it can be picked up
/// and rubbed over him (its contact area grows bubbles while it is held); let go, it flies back
/// to activePos and from there to the rim. Resting -> presented -> held -> presented -> resting.
class Soap : public WorldObject {
public:
    /// Seconds between two looks at whether the soap moves (its rubbing sound plays only then).
    static constexpr double SOUND_CHECK_SECONDS = 0.1;
    /// Positions closer than this count as the same.
    static constexpr float SAME_PLACE = 0.00001f;

    /// Euler angles while held and once let go.
    glm::vec3 holdRotation{0.0f};
    glm::vec3 releaseRotation{0.0f};
    /// The contact area that soaps him: switched on only while the soap is held.
    engine::Ref<engine::GameObject> collider;
    /// Where a tap presents the soap.
    engine::Ref<engine::GameObject> activePos;
    /// The rubbing sound.
    engine::Ref<engine::AudioSource> soap;
    /// Where the soap was at the last sound check.
    glm::vec3 lastPos{0.0f};
    bool isDragging = false;

    /// The helper hand taps on the soap.
    void ShowHelper();
    /// At activePos already, nothing happens.
    void OnClick() override;
    void InitDrag(const engine::Ray& ray, float hitDistance) override;
    void OnRelease() override;
    bool IsPresented() const;

protected:
    void OnCreate() override;

private:
    engine::Routine SoundCheck();
    void Presented();
};
