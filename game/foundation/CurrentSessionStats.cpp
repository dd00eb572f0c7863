#include "game/foundation/CurrentSessionStats.h"

#include <algorithm>

void CurrentSessionStats::AddScene(const std::string& name) {
    if (!IsOpened(name)) Scenes.push_back(name);
}

bool CurrentSessionStats::IsOpened(const std::string& name) { return std::find(Scenes.begin(), Scenes.end(), name) != Scenes.end(); }
