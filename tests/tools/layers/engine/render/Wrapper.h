// Fixture of the include check: a wrapper's header keeps its library out.
#pragma once
#include <SDL.h>

#include "engine/core/Fine.h"
