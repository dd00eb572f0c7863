#pragma once

namespace engine {
class Runtime;
}

/// The parents' "start again": the coins, the items bought with them, every activity's
/// progress, the level and the mini games' unclaimed coins go; the settings, the free items and
/// the first-run gift (already given) stay. Saved in one go, then the room loads afresh.
class StartAgain {
public:
    static void Run(engine::Runtime& runtime);
};
