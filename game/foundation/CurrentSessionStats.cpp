/*
 * Keeps the names of the scenes left in an object the runtime holds per run, so a new run begins
 * empty; a linear search before each append keeps them unique.
 */
#include "game/foundation/CurrentSessionStats.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace {
struct RunScenes {
    std::vector<std::string> names;
};
}  // namespace

std::vector<std::string>& CurrentSessionStats::Scenes() { return engine::Runtime::Current().PerRun<RunScenes>().names; }

void CurrentSessionStats::AddScene(const std::string& name) {
    if (!IsOpened(name)) Scenes().push_back(name);
}

bool CurrentSessionStats::IsOpened(const std::string& name) {
    const std::vector<std::string>& scenes = Scenes();
    return std::find(scenes.begin(), scenes.end(), name) != scenes.end();
}
