/*
 * Turns back presses into a question and then a delayed exit. isQuitting is true while the
 * question waits for its answer, so a press in that time goes straight to Quit; with no dialog
 * creator the first press does too. Quit closes an open dialog before it starts the wait.
 */
#include "game/scenes/home/QuitHandler.h"

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "game/scenes/home/Quitter.h"
#include "game/ui/dialogs/DialogBox.h"
#include "game/ui/dialogs/DialogBoxCreator.h"

void QuitHandler::HandleQuit() {
    if (isQuitting) {
        Quit();
        return;
    }
    DialogBoxCreator* dialogs = DialogBoxCreator::Instance();
    if (!dialogs) {
        Quit();
        return;
    }
    isQuitting = true;
    quitDialog = dialogs->CreateNewDialogBox(PhraseBuilder("Dialog_QuittingGame"), PICTURE, PhraseBuilder("Dialog_LetsPlay"),
                                             PhraseBuilder("Dialog_IWillComeBack"), true,
                                             [this, runner = runner_](ButtonClickType result) {
                                                 if (!runner) return;  // the room is gone, and this handler with it
                                                 // Any other answer clears the flag, so the next back
                                                 // press asks again.
                                                 if (result == ButtonClickType::ACCEPT2) Quit();
                                                 else isQuitting = false;
                                             });
}

void QuitHandler::Quit() {
    isQuitting = false;
    if (DialogBox* dialog = quitDialog.Get(); dialog && dialog->IsOpen()) dialog->ClosePanel();
    // The routine is static and holds its own reference to the runner, so it never touches this
    // handler after the wait.
    if (engine::Component* runner = runner_.Get()) runner->StartRoutine(QuitLater(runner_, QUIT_DELAY));
}

engine::Routine QuitHandler::QuitLater(engine::Ref<engine::Component> runner, double delay) {
    co_await engine::Seconds(delay);
    if (engine::Component* host = runner.Get()) Quitter::Quit(host->GetRuntime());
}
