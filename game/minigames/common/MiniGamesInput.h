#pragma once
#include "game/foundation/BackPress.h"

/// The back key and the house button in a mini game: a break card or dialog in front goes
/// first; otherwise the game goes quiet and the child goes home, from play or from game over.
class MiniGamesInput : public BackPress {
public:
    void Execute() override;
};
