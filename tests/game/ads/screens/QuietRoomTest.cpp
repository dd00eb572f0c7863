/*
 * Proves from the event trace that a room stays silent and still behind a full-screen ad screen
 * and wakes up afterwards. The room's objects are renamed before the screen opens, so that each
 * sound or animation line can be assigned to the room or to the screen's own figure. The animators
 * running at that moment are remembered and must be enabled again after the close.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/ads/promotions/MarketURLHelper.h"
#include "game/ads/screens/AdScreens.h"
#include "game/ui/flow/WholeGame.h"

namespace {

// Gives both ad screens the same pair of calls, so one loop can run them over each room.
struct Screen {
    const char* name;
    std::function<void(AdScreens&)> show;
    std::function<void(AdScreens&)> close;
};

const Screen SCREENS[] = {
    {"the break card", [](AdScreens& s) { s.breakCard->Show([] {}); }, [](AdScreens& s) { s.breakCard->Close(); }},
    {"the rewarded clip", [](AdScreens& s) { s.rewardedClip->Show([](bool) {}); }, [](AdScreens& s) { s.rewardedClip->Close(); }},
};

/// Renames the room's animated and sounding objects, so the trace tells them from the
/// screen's own figure (also called after him); returns the new names.
std::set<std::string> MarkRoom(const engine::Scene& scene) {
    std::set<std::string> names;
    for (const auto& object : scene.Objects())
        if (object->GetComponent<engine::Animator>() || object->GetComponent<engine::AudioSource>()) {
            // The trace names objects by their current name, so the prefix has to be in place
            // before the lines of interest are recorded.
            object->Name("Room " + object->Name());
            names.insert(object->Name());
        }
    return names;
}

// Takes only animators that are enabled now, so one that was already off is not expected to be on
// later. The pointers are valid only while the scene lives.
std::vector<engine::Animator*> RunningAnimators(const engine::Scene& scene) {
    std::vector<engine::Animator*> found;
    for (const auto& object : scene.Objects())
        for (engine::Animator* animator : object->GetComponents<engine::Animator>())
            if (animator->Enabled()) found.push_back(animator);
    return found;
}

}  // namespace

// While a full-screen ad screen shows, the room behind it neither sounds nor moves: no yawn, no
// snore, no reaction; once it closes, the room is alive again.
TEST(QuietRoom, BehindTheBreakCardAndTheClipTheRoomIsQuietAndStill) {
    for (const char* room : {"Start", "Brushing"})
        for (const Screen& screen : SCREENS) {
            SCOPED_TRACE(std::string(screen.name) + " over " + room);
            // A new game for each pair of room and screen, so nothing is left over from the pair
            // before.
            test::WholeGame game;
            // Start is where the game arrives by itself; the other room has to be opened.
            if (std::string(room) != "Start") MarketURLHelper::OpenInGame(room);
            game.Settle();
            ASSERT_EQ(game.Scene(), room);
            auto* screens = dynamic_cast<AdScreens*>(game.t.runtime.Get<IAdScreens>());
            ASSERT_NE(screens, nullptr);
            // Must come before the screen is shown, or the screen's own figure could be marked as
            // part of the room.
            const std::set<std::string> roomObjects = MarkRoom(game.t.Scene());
            const std::vector<engine::Animator*> roomAnimators = RunningAnimators(game.t.Scene());
            ASSERT_FALSE(roomAnimators.empty());

            // Drops what the room did before the screen opened, since those sounds and moves are
            // allowed.
            game.t.trace.clear();
            screen.show(*screens);
            // Stops one second short of the clip's length, so the clip has not run out when the
            // trace is read.
            game.t.StepSeconds(RewardedClip::CLIP_SECONDS - 1.0);
            for (const auto& line : game.t.Events("sound_played")) EXPECT_FALSE(roomObjects.contains(line["player"])) << line.dump();
            for (const auto& line : game.t.Events("anim_trigger")) EXPECT_FALSE(roomObjects.contains(line["object"])) << line.dump();
            // Also guards the loops above: with no animation recorded at all they would pass
            // without checking anything.
            EXPECT_FALSE(game.t.Events("anim_trigger").empty()) << "the screen's own figure dances";

            screen.close(*screens);
            game.t.Step();
            for (engine::Animator* animator : roomAnimators) EXPECT_TRUE(animator->Enabled()) << animator->Host().Name();
        }
}
