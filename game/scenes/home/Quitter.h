#pragma once

namespace engine {
class Runtime;
}

/// Leaves the game the way a phone app is left: sent to the background and kept alive.
class Quitter {
public:
    /// Minimises the window; where that is not possible, quits. With the kid lock on, only
    /// once a grown-up has answered the parental gate.
    static void Quit(engine::Runtime& runtime);

private:
    static void Leave(engine::Runtime& runtime);
};
