#pragma once
#include "engine/platform/headless/MonkeyInput.h"

namespace game {

/// What random play asks of the game: where the buttons and the touchable world objects are
/// now, which scene is shown, and a jump to any scene of the table but the boot scene (which
/// builds the kept objects, so it comes once, at the start of every run) through the game's
/// own scene loader, as a button of the game would load it.
engine::MonkeyInput::Hooks MonkeyHooks();

}  // namespace game
