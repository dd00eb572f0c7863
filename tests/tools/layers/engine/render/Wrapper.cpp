// Fixture of the include check: a wrapper's .cpp may include its library, never the game.
#include "engine/render/Wrapper.h"

#include <SDL.h>

#include "game/ui/Panel.h"
