#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Component;
}
class DialogBox;

/// Asks before the game is left: the first back press opens the quit dialog, a second one (or
/// "I'll come back") leaves.
class QuitHandler {
public:
    /// `runner` runs the short wait before leaving.
    explicit QuitHandler(engine::Component& runner) : runner_(&runner) {}

    void HandleQuit();
    bool IsQuitting() const { return isQuitting; }
    /// The quit dialog while it exists.
    DialogBox* QuitDialog() const { return quitDialog.Get(); }

    /// A hand waving bye-bye: the question read without words.
    static constexpr const char* PICTURE = "art/ui/bye.svg";
    /// Wait between closing the dialog and leaving, seconds.
    static constexpr double QUIT_DELAY = 0.5;

private:
    void Quit();
    static engine::Routine QuitLater(engine::Ref<engine::Component> runner, double delay);

    engine::Ref<engine::Component> runner_;
    engine::Ref<DialogBox> quitDialog;
    bool isQuitting = false;
};
