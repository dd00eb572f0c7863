#pragma once
#include "game/foundation/BackPress.h"

/// The back key in the photo corner: the top panel (a dialog) goes first, then home.
class PolaroidSceneInput : public BackPress {
public:
    void Execute() override;
};
