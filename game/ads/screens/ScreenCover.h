#pragma once
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

/// While a full-screen, opaque ad screen shows, what it hides is not drawn: the world's
/// cameras and the canvases under it are switched off, and the ones it switched off (those
/// still there) are switched back on when it closes. A software-drawn frame then costs the
/// screen alone, not the room beneath it as well. The room it hides holds still and quiet too:
/// the scene's animations stop and its sounds pause, so nothing plays or moves behind the
/// screen (the boy neither yawns nor snores through a clip).
class ScreenCover {
public:
    /// Switches off every enabled camera and every canvas drawn before `sortingOrder`, and
    /// every animation and sound of the scene shown.
    void Cover(int sortingOrder);
    void Uncover();
    bool IsCovering() const { return !hidden_.empty() || !paused_.empty(); }

private:
    void HoldRoomStill();

    std::vector<engine::Ref<engine::Component>> hidden_;
    std::vector<engine::Ref<engine::AudioSource>> paused_;
};
