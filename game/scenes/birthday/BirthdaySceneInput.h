#pragma once
#include "game/foundation/BackPress.h"

/// The back key (and the house button) at the party: the top panel goes first, then home.
class BirthdaySceneInput : public BackPress {
public:
    void Execute() override;
};
