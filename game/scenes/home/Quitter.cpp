/*
 * Leaving waits for the kid lock's go-ahead, then tries to minimise the window and requests a real
 * quit only if that fails or there is no platform.
 */
#include "game/scenes/home/Quitter.h"

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Runtime.h"
#include "game/ui/parents/KidLock.h"

void Quitter::Quit(engine::Runtime& runtime) {
    engine::Runtime* run = &runtime;
    // The callback holds a bare pointer, so the runtime must still exist when it runs.
    KidLock::AskBeforeLeaving(runtime, [run] { Leave(*run); });
}

void Quitter::Leave(engine::Runtime& runtime) {
    engine::Platform* platform = runtime.GetPlatform();
    const bool minimised = platform && platform->Minimise();
    runtime.GetTrace().Write("quit_action", {{"minimised", minimised}});
    if (minimised) return;
    engine::Log::Info("app", "the window cannot be sent to the background; quitting");
    runtime.RequestQuit();
}
