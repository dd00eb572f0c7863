/*
 * Calls MonkeyInput::Deliver once per simulated frame and inspects the events it appends and the
 * callbacks it makes into the game. AimedGame supplies the touch targets, one widget and one world
 * object, as callbacks. The vector handed to Deliver may already hold events from the game itself,
 * which is how the pause test tells the monkey that the game has gone away. The seeds are fixed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/platform/headless/MonkeyInput.h"

using engine::MonkeyInput;
using Kind = engine::PlatformEvent::Kind;

namespace {
constexpr glm::ivec2 SCREEN{1280, 720};
const MonkeyInput::Area BUTTON{{100.0f, 100.0f}, {160.0f, 140.0f}};
const MonkeyInput::Area BOY{{600.0f, 200.0f}, {700.0f, 500.0f}};

bool Inside(const MonkeyInput::Area& a, glm::vec2 p) {
    return p.x >= a.min.x && p.x <= a.max.x && p.y >= a.min.y && p.y <= a.max.y;
}

MonkeyInput::GameQueries AimedGame() {
    return {.widgets = [] { return std::vector{BUTTON}; }, .worldObjects = [] { return std::vector{BOY}; }};
}
}  // namespace

TEST(MonkeyInput, AimsMostTouchesAtTheWidgetsAndWorldObjectsItIsShown) {
    MonkeyInput monkey(3, AimedGame());
    int downs = 0, aimed = 0;
    for (int frame = 0; frame < 20000; ++frame) {
        std::vector<engine::PlatformEvent> events;
        monkey.Deliver(SCREEN, events);
        for (const auto& e : events) {
            if (e.kind != Kind::PointerDown) continue;
            ++downs;
            // Adds 1 when the touch lies in either area, edges included.
            aimed += Inside(BUTTON, e.position) || Inside(BOY, e.position);
        }
    }
    ASSERT_GT(downs, 500);
    // By chance alone the two areas would get under 4 % of the touches.
    EXPECT_GT(aimed, downs * 6 / 10);
}

TEST(MonkeyInput, AnswersAPauseItDidNotMakeWithALiftedFingerAndAResume) {
    MonkeyInput monkey(5, AimedGame());
    int answered = 0;
    // Kept across frames, since a finger may go down many frames before the pause that has to lift
    // it.
    bool pointerDown = false;
    for (int frame = 0; frame < 20000; ++frame) {
        std::vector<engine::PlatformEvent> events;
        // The game sends itself to the background now and then (its quit, headless).
        const bool gameQuits = frame % 997 == 500;
        // Goes in before Deliver, so the monkey finds the pause among this frame's events and can
        // answer it in the same call.
        if (gameQuits) events.push_back({.kind = Kind::Paused});
        monkey.Deliver(SCREEN, events);
        for (const auto& e : events) {
            if (e.kind == Kind::PointerDown) pointerDown = true;
            if (e.kind == Kind::PointerUp) pointerDown = false;
        }
        if (!gameQuits) continue;
        SCOPED_TRACE("frame " + std::to_string(frame));
        EXPECT_FALSE(pointerDown) << "the finger stays down while the game is away";
        bool resumed = false;
        // These extra deliveries do not advance `frame`; the monkey has up to 100 of them to
        // resume the game, and may send nothing else meanwhile.
        for (int wait = 0; wait < 100 && !resumed; ++wait) {
            std::vector<engine::PlatformEvent> later;
            monkey.Deliver(SCREEN, later);
            for (const auto& e : later) {
                resumed = resumed || e.kind == Kind::Resumed;
                EXPECT_TRUE(e.kind == Kind::Resumed) << "input went to a game in the background";
            }
        }
        EXPECT_TRUE(resumed);
        answered += resumed;
    }
    EXPECT_EQ(answered, 20);
}

TEST(MonkeyInput, JumpsToEverySceneAndAsksAgainWhenTheGameIsBusy) {
    std::map<std::string, int> loads;
    int refusals = 0;
    MonkeyInput::GameQueries game = AimedGame();
    game.scenes = {"Splash", "Start", "Brushing"};
    game.loadScene = [&](const std::string& name) {
        // Every other request finds the game busy loading.
        if (++refusals % 2 == 1) return false;
        ++loads[name];
        return true;
    };
    MonkeyInput monkey(11, game);
    const std::uint64_t frames = MonkeyInput::FIRST_JUMP_FRAME + 3 * 720 + 200;
    for (std::uint64_t frame = 0; frame < frames; ++frame) {
        std::vector<engine::PlatformEvent> events;
        monkey.Deliver(SCREEN, events);
    }
    // Rounds through a shuffled deck: each scene once a round.
    int fewest = 1 << 30, most = 0;
    for (const std::string& scene : game.scenes) {
        // Indexing the map gives 0 for a scene that was never loaded, so such a scene fails here.
        EXPECT_GE(loads[scene], 1) << scene;
        fewest = std::min(fewest, loads[scene]);
        most = std::max(most, loads[scene]);
    }
    // The run may end in the middle of a round, when some scenes are one load ahead, as in 2, 2,
    // 1.
    EXPECT_LE(most - fewest, 1);
}
