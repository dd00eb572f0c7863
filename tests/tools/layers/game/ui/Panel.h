// Fixture of the include check: the game sees neither outside libraries, nor engine modules it
// does not link, nor the program.
#pragma once
#include <sqlite3.h>
#include <string>

#include "app/GameLoop.h"
#include "engine/core/Fine.h"
#include "engine/setup/EngineSetup.h"
