#pragma once
#include "engine/core/Component.h"

namespace MiniGames::Games::TumbleDown {

/// The "again" button of the game: starts it over at once, with no break before it.
class Reset : public engine::Component {
public:
    void Restart();
};

}  // namespace MiniGames::Games::TumbleDown
