#pragma once
#include <string_view>

namespace engine {
class Runtime;
}

/// Activities, items, promotions and reminders whose scene has not landed yet. Whether a scene
/// exists is read from the scenes the game registered (the scene table), so a scene turns its
/// rows on by landing. Until then what leads only to it shows the coming-soon picture and,
/// tapped, makes the boy say "coming soon" and nothing else: no break card, no coins, no dialog.
namespace ComingSoon {

constexpr const char* PICTURE = "art/ui/coming_soon.svg";
constexpr const char* VOICE = "sounds/boy/coming_soon.wav";

/// The scene can be entered; an empty name (an item no scene needs) always can.
bool IsPlayable(engine::Runtime& runtime, std::string_view scene);
/// The boy says the place is coming soon; traced as "coming_soon" with the scene.
void Announce(engine::Runtime& runtime, std::string_view scene);
/// Announces when the scene is missing: true when the caller must stop there.
bool StopsAt(engine::Runtime& runtime, std::string_view scene);

}  // namespace ComingSoon
