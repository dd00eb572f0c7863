#include "game/ui/controls/MuteButton.h"

#include "game/ui/controls/ControlLinks.h"

void MuteButton::Toggle() {
    BaseToggle<MuteButton>::Toggle();
    const ControlLinks& links = ControlLinks::Hooks();
    if (links.SetMenuAudioPaused) links.SetMenuAudioPaused(!On);
    if (links.SetMusicPaused) links.SetMusicPaused(!On);
}
