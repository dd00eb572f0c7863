#pragma once
#include "game/ui/High.h"
