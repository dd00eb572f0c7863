/*
 * Completes the sleep in progress once its video has been watched, and sees that the light is on.
 */
#include "game/economy/unlocks/SleepWatchVideo.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/foundation/providers/ISleepingScenePlayer.h"

void SleepWatchVideo::OnAdComplete() {
    if (ISleepingScenePlayer* sleeper = GetRuntime().Get<ISleepingScenePlayer>())
        sleeper->CompleteSleep();
    else
        engine::Log::Info("ads", "the video closed with nobody asleep to wake");
    // Toggle flips the state, so a lit light is left alone.
    if (TogglerObject* toggler = light.Get(); toggler && !toggler->IsOn) toggler->Toggle();
}
