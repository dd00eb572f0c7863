#pragma once
#include "game/scenes/home/Home.h"
