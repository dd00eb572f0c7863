/*
 * Extends the shared toggle so that flipping it also pauses or resumes menu sounds and music,
 * where those providers exist.
 */
#include "game/ui/controls/MuteButton.h"

#include "engine/core/Runtime.h"
#include "game/foundation/providers/IMenuAudio.h"
#include "game/foundation/providers/IMusic.h"

void MuteButton::Toggle() {
    // The base call must come first: it flips On, and the pause flags below are derived from the
    // new value.
    BaseToggle<MuteButton>::Toggle();
    engine::Runtime& runtime = GetRuntime();
    if (IMenuAudio* menu = runtime.Get<IMenuAudio>()) menu->IsPaused(!On);
    if (IMusic* music = runtime.Get<IMusic>()) music->IsPaused(!On);
}
