#pragma once
#include "engine/core/Component.h"

namespace MiniGames::Games::TumbleDown {

/// On what the ball can land on: a ledge and its rocks.
class Block : public engine::Component {};

}  // namespace MiniGames::Games::TumbleDown
