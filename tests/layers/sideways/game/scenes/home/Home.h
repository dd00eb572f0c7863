#pragma once
#include "game/scenes/bathing/Bath.h"
