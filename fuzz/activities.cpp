// The activity tree (assets/activities.json): every kept activity has a known group, counts
// only toward a kept category when its scene fills it, and its energy link names another one.
#include <nlohmann/json.hpp>

#include "fuzz/FuzzSupport.h"
#include "game/progress/ActivityTree.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    const nlohmann::json document = nlohmann::json::parse(fuzz::Text(data, size), nullptr, false);
    const ActivityTree tree = ActivityTree::Parse(document, ActivityTree::FILE);
    for (const ActivityEntry& activity : tree.Activities()) {
        if (tree.Find(activity.name) != &activity || tree.InGroup(activity.group).empty()) __builtin_trap();
        if (!activity.category.empty() && !activity.fills) __builtin_trap();
        if (!activity.energy.empty() && (!tree.Find(activity.energy) || activity.energy == activity.name)) __builtin_trap();
    }
    for (const std::string& category : tree.Categories())
        if (tree.InCategory(category).empty()) __builtin_trap();
    return 0;
}
