#pragma once
#include "engine/platform/headless/MonkeyInput.h"

namespace app {

/// What random play asks of the game: where the buttons and the touchable world objects are
/// now, which scene is shown, and a jump to a scene of the game's table through its own loader.
engine::MonkeyInput::GameQueries MonkeyGameQueries();

}  // namespace app
