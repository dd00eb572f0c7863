#pragma once
#include "game/ui/controls/BaseToggle.h"

/// The sound switch: off pauses the menu sounds and the music, on resumes them.
class MuteButton : public BaseToggle<MuteButton> {
public:
    MuteButton() { Initialize(this); }

    void Toggle() override;
};
