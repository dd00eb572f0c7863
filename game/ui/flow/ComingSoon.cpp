/*
 * Looks a scene name up among the scenes the game registered, and turns a request for an absent
 * one into a log line, a trace entry and a spoken clip.
 */
#include "game/ui/flow/ComingSoon.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "game/foundation/providers/IMenuAudio.h"

namespace ComingSoon {

// The empty name is tested first, so it counts as playable without a lookup.
bool IsPlayable(engine::Runtime& runtime, std::string_view scene) { return scene.empty() || runtime.GetScenes().Has(std::string(scene)); }

void Announce(engine::Runtime& runtime, std::string_view scene) {
    engine::Log::Info("scenes", "'" + std::string(scene) + "' is coming soon");
    runtime.GetTrace().Write("coming_soon", {{"scene", std::string(scene)}});
    // His own words, through the interface sounds so that the mute button silences them too.
    if (IMenuAudio* menu = runtime.Get<IMenuAudio>()) menu->PlayAudio(engine::AudioClip::Load(VOICE), 0.0f);
}

// A playable scene returns before Announce, so it leaves no log, trace or sound.
bool StopsAt(engine::Runtime& runtime, std::string_view scene) {
    if (IsPlayable(runtime, scene)) return false;
    Announce(runtime, scene);
    return true;
}

}  // namespace ComingSoon
