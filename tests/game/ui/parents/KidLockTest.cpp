/*
 * Tries each way a child could leave the game with the kid lock off, with it on, and with it on
 * but no gate to ask. WaysOut supplies the actions, three tests loop over them with a new game for
 * each entry, and Left reads the sign of leaving that fits the entry. Two more tests cover a quit
 * event from the platform, which the lock lets through, and the lock being turned off again.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/scenes/home/QuitHandler.h"
#include "game/scenes/home/StartSceneInput.h"
#include "game/ui/dialogs/DialogBox.h"
#include "game/ui/parents/CornerGame.h"
#include "game/ui/parents/KidLock.h"
#include "game/ui/parents/ParentSettings.h"

namespace {

using Kind = engine::PlatformEvent::Kind;

// Press and release go in on separate steps, and a second of game time follows so that whatever
// the key opened is ready for the next press or click.
void PushBack(test::CornerGame& game) {
    game.t.platform.Push({.kind = Kind::KeyDown, .key = engine::Key::Back});
    game.t.Step();
    game.t.platform.Push({.kind = Kind::KeyUp, .key = engine::Key::Back});
    game.t.StepSeconds(1.0);
}

/// Each way out of the game, as a child would take it.
struct WayOut {
    const char* name;
    std::function<void(test::CornerGame&)> take;
    /// Whether the game leaves by its own quit (the window minimised, else the run ended), not the window's close.
    bool ownQuit;
};

std::vector<WayOut> WaysOut() {
    return {
        {"the window's close button", [](test::CornerGame& g) {
             g.t.platform.Push({.kind = Kind::CloseRequested});
             g.t.Step();
         }, false},
        {"the back key twice at home", [](test::CornerGame& g) {
             PushBack(g);
             PushBack(g);
         }, true},
        {"the quit dialog's quit", [](test::CornerGame& g) {
             // One press brings up the quit dialog, and its Button2 is the way out.
             PushBack(g);
             auto* input = dynamic_cast<StartSceneInput*>(StartSceneInput::Instance());
             input->Quit()->QuitDialog()->Button2->Click();
             g.t.StepSeconds(1.0);
         }, true},
    };
}

// The game's own quit may only minimise the window and leave QuitRequested false, so it is read
// from the trace. The trace keeps earlier events, so a game that has once left counts as left from
// then on.
bool Left(test::CornerGame& game, bool ownQuit) {
    return ownQuit ? !game.t.Events("quit_action").empty() : game.t.runtime.QuitRequested();
}

TEST(KidLock, OffEveryWayOutLeavesAtOnce) {
    for (const WayOut& way : WaysOut()) {
        SCOPED_TRACE(way.name);
        test::CornerGame game;
        way.take(game);
        EXPECT_TRUE(Left(game, way.ownQuit));
        EXPECT_FALSE(game.Gate().IsAsking());
    }
}

TEST(KidLock, OnEveryWayOutAsksTheGateAWrongAnswerStaysAndTheRightOneLeaves) {
    for (const WayOut& way : WaysOut()) {
        SCOPED_TRACE(way.name);
        test::CornerGame game;
        ParentSettings::KidLock(game.t.runtime, true);
        way.take(game);
        EXPECT_FALSE(Left(game, way.ownQuit));
        // For the game's own quits Left looks only at the trace, so the run itself is checked too.
        EXPECT_FALSE(game.t.runtime.QuitRequested());
        ASSERT_TRUE(game.Gate().IsAsking());
        ASSERT_FALSE(game.t.Events("kid_lock").empty());
        EXPECT_EQ(game.t.Events("kid_lock").back()["held"], way.ownQuit ? "leave" : "close");
        EXPECT_EQ(game.t.Events("gate_voice").size(), 1u) << "the question is said aloud";
        game.AnswerGate(false);
        // Time passes so that a leave set off late by the answer would show.
        game.t.StepSeconds(1.0);
        EXPECT_FALSE(Left(game, way.ownQuit)) << "a wrong answer keeps the game";

        // Taking the same way again shows that the wrong answer dropped the question but left the
        // lock on.
        way.take(game);
        ASSERT_TRUE(game.Gate().IsAsking()) << "asked again";
        game.AnswerGate();
        game.t.StepSeconds(1.0);
        EXPECT_TRUE(Left(game, way.ownQuit));
    }
}

// A lock with no gate left to ask never shuts the child in.
TEST(KidLock, WithoutAGateEveryWayOutLeavesAtOnce) {
    for (const WayOut& way : WaysOut()) {
        SCOPED_TRACE(way.name);
        test::CornerGame game;
        ParentSettings::KidLock(game.t.runtime, true);
        // The setting stays on and only the gate goes, so leaving below can't come from the lock
        // being off.
        game.t.runtime.Get<KidLock>()->gate = nullptr;
        way.take(game);
        EXPECT_TRUE(Left(game, way.ownQuit));
    }
}

TEST(KidLock, AQuitSignalStillEndsTheRun) {
    test::CornerGame game;
    ParentSettings::KidLock(game.t.runtime, true);
    game.t.platform.Push({.kind = Kind::Quit});
    game.t.Step();
    EXPECT_TRUE(game.t.runtime.QuitRequested()) << "the machine shutting down is not a child";
}

TEST(KidLock, TurnedOffInTheCornerTheWindowClosesAgain) {
    test::CornerGame game;
    ParentSettings::KidLock(game.t.runtime, true);
    EXPECT_TRUE(game.t.platform.Fullscreen());
    ParentSettings::KidLock(game.t.runtime, false);
    EXPECT_FALSE(game.t.platform.Fullscreen());
    game.t.platform.Push({.kind = Kind::CloseRequested});
    game.t.Step();
    EXPECT_TRUE(game.t.runtime.QuitRequested());
}

}  // namespace
