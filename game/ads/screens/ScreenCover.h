#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

/// While a full-screen, opaque ad screen shows, what it hides is not drawn: the world's
/// cameras and the canvases under it are switched off, and the ones it switched off (those
/// still there) are switched back on when it closes. A software-drawn frame then costs the
/// screen alone, not the room beneath it as well.
class ScreenCover {
public:
    /// Switches off every enabled camera and every canvas drawn before `sortingOrder`.
    void Cover(int sortingOrder);
    void Uncover();
    bool IsCovering() const { return !hidden_.empty(); }

private:
    std::vector<engine::Ref<engine::Component>> hidden_;
};
