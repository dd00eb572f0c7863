/*
 * Holds the fixed list that ties each scene name to the function that registers it. At start the
 * game walks the list through SceneTable and calls each Register in turn, while FindScene looks up
 * a single entry by its name. The list is constant and lives for the whole run, so spans and
 * pointers into it stay valid.
 */
#include "game/boot/SceneTable.h"

#include <algorithm>
#include <array>

#include "game/boot/BootScene.h"
#include "game/boot/SplashScene.h"
#include "game/minigames/alleybird/AlleyBirdScene.h"
#include "game/minigames/catchthefood/CatchTheFoodScene.h"
#include "game/minigames/colorchange/ColorChangeScene.h"
#include "game/minigames/skyhigh/SkyHighScene.h"
#include "game/minigames/stopthelock/StopTheLockScene.h"
#include "game/minigames/tumbledown/TumbleDownScene.h"
#include "game/scenes/bathing/BathingScene.h"
#include "game/scenes/birthday/BirthdayScene.h"
#include "game/scenes/brushing/BrushingScene.h"
#include "game/scenes/eating/EatingScene.h"
#include "game/scenes/exercise/GymScene.h"
#include "game/scenes/exercise/YogaScene.h"
#include "game/scenes/home/StartScene.h"
#include "game/scenes/music/DanceScene.h"
#include "game/scenes/music/MusicScene.h"
#include "game/scenes/photo/PhotoScene.h"
#include "game/scenes/rooms/DressingScene.h"
#include "game/scenes/rooms/PlayroomScene.h"
#include "game/scenes/rooms/SleepScene.h"
#include "game/scenes/school/SchoolScene.h"

namespace game {

namespace {
// The array's size is deduced from its entries, so a new line needs no count changed. A name
// belongs to an entry, not to a class: EatingScene fills four entries and SchoolScene two, each
// with its own register function. Names should stay distinct, since a lookup stops at the first
// match.
constexpr std::array SCENES{
    SceneEntry{BootScene::NAME, &BootScene::Register},
    SceneEntry{SplashScene::NAME, &SplashScene::Register},
    SceneEntry{StartScene::NAME, &StartScene::Register},
    SceneEntry{BirthdayScene::NAME, &BirthdayScene::Register},
    SceneEntry{BrushingScene::NAME, &BrushingScene::Register},
    SceneEntry{BathingScene::NAME, &BathingScene::Register},
    SceneEntry{StopTheLockScene::NAME, &StopTheLockScene::Register},
    SceneEntry{ColorChangeScene::NAME, &ColorChangeScene::Register},
    SceneEntry{SkyHighScene::NAME, &SkyHighScene::Register},
    SceneEntry{TumbleDownScene::NAME, &TumbleDownScene::Register},
    SceneEntry{AlleyBirdScene::NAME, &AlleyBirdScene::Register},
    SceneEntry{CatchTheFoodScene::NAME, &CatchTheFoodScene::Register},
    SceneEntry{EatingScene::BREAKFAST, &EatingScene::RegisterBreakfast},
    SceneEntry{EatingScene::LUNCH, &EatingScene::RegisterLunch},
    SceneEntry{EatingScene::SNACKS, &EatingScene::RegisterSnacks},
    SceneEntry{EatingScene::DINNER, &EatingScene::RegisterDinner},
    SceneEntry{PhotoScene::NAME, &PhotoScene::Register},
    SceneEntry{MusicScene::NAME, &MusicScene::Register},
    SceneEntry{DanceScene::NAME, &DanceScene::Register},
    SceneEntry{SchoolScene::RHYME, &SchoolScene::RegisterRhyme},
    SceneEntry{SchoolScene::ACTING, &SchoolScene::RegisterActing},
    SceneEntry{GymScene::NAME, &GymScene::Register},
    SceneEntry{YogaScene::NAME, &YogaScene::Register},
    SceneEntry{SleepScene::NAME, &SleepScene::Register},
    SceneEntry{PlayroomScene::NAME, &PlayroomScene::Register},
    SceneEntry{DressingScene::NAME, &DressingScene::Register},
};
}  // namespace

std::span<const SceneEntry> SceneTable() { return SCENES; }

// Compares the whole name, case included, going through the entries in order: "Boot" gives the
// first entry, while "boot" does not match it.
const SceneEntry* FindScene(std::string_view name) {
    const auto found = std::ranges::find(SCENES, name, &SceneEntry::name);
    // The end of the array is not an entry, so a failed search must become nullptr before anything
    // is dereferenced.
    return found == SCENES.end() ? nullptr : &*found;
}

}  // namespace game
