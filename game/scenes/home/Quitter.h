#pragma once

namespace engine {
class Runtime;
}

/// Leaves the game the way a phone app is left: sent to the background and kept alive.
class Quitter {
public:
    /// Minimises the window; where that is not possible, quits.
    static void Quit(engine::Runtime& runtime);
};
