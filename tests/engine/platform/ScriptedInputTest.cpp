/*
 * Checks how a JSON script of timed input becomes platform events. Parse reads the text and
 * reports trouble through its error string, which stays empty for a good script. Deliver is then
 * called with rising times and a screen size, and hands out the events due by then. One entry can
 * make several events: a key gives a down and an up, a drag a down, its moves and an up. Scene
 * entries go to the callback given to SetSceneJump instead, and can hold back the entries behind
 * them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/ScriptedInput.h"

namespace {

// Makes a script of one good drag entry, left open so that extra lands inside it. A non-empty
// extra must therefore begin with a comma.
std::string Drag(const std::string& extra) {
    return R"([{"t": 1, "touch": "drag", "x": 0.1, "y": 0.5, "to": [0.9, 0.5])" + extra + "}]";
}

TEST(ScriptedInput, AnyBadEntryIsAnErrorThatNamesIt) {
    // Each script spoils one thing in a lone entry: the type of a value, its range, a missing
    // action, or an entry that is no object at all. 1e300 is legal JSON and fits a double, but
    // lies far beyond a float.
    const std::string bad[] = {
        Drag(R"(, "duration": "long")"),
        Drag(R"(, "duration": null)"),
        Drag(R"(, "duration": -1)"),
        Drag(R"(, "duration": 0)"),
        Drag(R"(, "duration": 1e300)"),
        R"([{"t": 1, "touch": "drag", "x": 0.1, "y": 0.5, "to": [0.9, "far"]}])",
        R"([{"t": 1, "touch": "drag", "x": 0.1, "y": 0.5, "to": [1e300, 0.5]}])",
        R"([{"t": 1, "touch": "down", "x": 1e300, "y": 0.5}])",
        R"([{"t": 1, "touch": "down", "x": 0.5, "y": -1e300}])",
        R"([{"t": 1, "touch": "down", "x": "mid", "y": 0.5}])",
        R"([{"t": 1e300, "touch": "down", "x": 0.5, "y": 0.5}])",
        R"([{"t": "soon", "touch": "down", "x": 0.5, "y": 0.5}])",
        R"([{"t": 1, "touch": 3, "x": 0.5, "y": 0.5}])",
        R"([{"t": 1, "key": null}])",
        R"([{"t": 1, "app": ["pause"]}])",
        R"([{"t": 1, "wheel": "up"}])",
        R"([{"t": 1, "wheel": 1e9}])",
        R"([{"t": 1}])",
        R"([{"t": 1, "key": "left", "hold": -1}])",
        R"([{"t": 1, "scene": 3}])",
        R"([{"t": 1, "scene": ""}])",
        R"([7])",
    };
    for (const std::string& script : bad) {
        SCOPED_TRACE(script);
        std::string error;
        engine::ScriptedInput::Parse(script, error);
        // With position 0, rfind looks only at the very start, so it gives 0 just when the message
        // begins with the prefix. Entries are counted from 1.
        EXPECT_EQ(error.rfind("entry 1: ", 0), 0u) << error;
    }
    // An object in place of a list, a list that is never closed, and no text at all. There is no
    // single entry to blame, so any message will do.
    const std::string notAList[] = {R"({"t": 1})", R"([{"t": 1, "touch": "down", "x": 0.5, "y": 0.5})", ""};
    for (const std::string& script : notAList) {
        SCOPED_TRACE(script);
        std::string error;
        engine::ScriptedInput::Parse(script, error);
        EXPECT_FALSE(error.empty());
    }
    // The first entry is good and the second is not, so the number in the message has to follow
    // the place in the list.
    std::string error;
    engine::ScriptedInput::Parse(R"([{"t": 1, "key": "back"}, {"t": 2, "touch": "down", "x": 1e300, "y": 0}])", error);
    EXPECT_NE(error.find("entry 2"), std::string::npos) << error;
}

TEST(ScriptedInput, GoodEntriesBecomeTimedEventsInPixels) {
    std::string error;
    engine::ScriptedInput script = engine::ScriptedInput::Parse(
        R"([{"t": 0.5, "touch": "down", "x": 0.25, "y": 0.5}, )"
        R"({"t": 1, "touch": "drag", "x": -0.5, "y": 1.5, "to": [0.5, 0.5], "duration": 0.5}, {"t": 2, "key": "back"}])",
        error);
    ASSERT_TRUE(error.empty()) << error;
    std::vector<engine::PlatformEvent> out;
    // An entry due exactly at the given time is included. Positions are shares of the screen: 0.25
    // x 800 = 200 and 0.5 x 600 = 300.
    script.Deliver(0.5, {800, 600}, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].position, glm::vec2(200, 300));
    out.clear();
    // The drag ends at 1 + 0.5 = 1.5, so all of it is due, while the key at 2 is not. It starts at
    // -0.5 x 800 = -400 and 1.5 x 600 = 900.
    script.Deliver(1.5, {800, 600}, out);
    ASSERT_EQ(out.size(), 32u);  // down, thirty moves, up
    EXPECT_EQ(out.front().position, glm::vec2(-400, 900)) << "positions off the screen are still touches";
    EXPECT_EQ(out.back().kind, engine::PlatformEvent::Kind::PointerUp);
}

// Each limit a message names is itself allowed.
TEST(ScriptedInput, NumbersUpToTheirLimitsAreAllowed) {
    // The limits include their ends: 1000 either way for positions, 100 either way for the wheel,
    // and 1000000 for time, hold and duration.
    const char* const good[] = {
        R"([{"t": 1, "touch": "down", "x": 1000, "y": -1000}])",
        R"([{"t": 1000000, "key": "back", "hold": 1000000}])",
        R"([{"t": 1, "wheel": 100}, {"t": 2, "wheel": -100}])",
        R"([{"t": 1, "touch": "drag", "x": 0, "y": 0, "to": [-1000, 1000], "duration": 1000000}])",
    };
    for (const char* script : good) {
        SCOPED_TRACE(script);
        std::string error;
        engine::ScriptedInput::Parse(script, error);
        EXPECT_EQ(error, "");
    }
}

TEST(ScriptedInput, EachKeyAndAppEntryBecomesItsOwnEvent) {
    using Kind = engine::PlatformEvent::Kind;
    struct Case {
        const char* entry;
        Kind kind;
        engine::Key key;
    };
    // App entries carry no key, so Key::None is expected for them.
    const Case cases[] = {
        {R"("key": "back")", Kind::KeyDown, engine::Key::Back},   {R"("key": "left")", Kind::KeyDown, engine::Key::Left},
        {R"("key": "right")", Kind::KeyDown, engine::Key::Right}, {R"("key": "up")", Kind::KeyDown, engine::Key::Up},
        {R"("key": "down")", Kind::KeyDown, engine::Key::Down},   {R"("key": "space")", Kind::KeyDown, engine::Key::Space},
        {R"("app": "pause")", Kind::Paused, engine::Key::None},   {R"("app": "resume")", Kind::Resumed, engine::Key::None},
        {R"("app": "quit")", Kind::CloseRequested, engine::Key::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        std::string error;
        engine::ScriptedInput script = engine::ScriptedInput::Parse(std::string(R"([{"t": 1, )") + c.entry + "}]", error);
        ASSERT_EQ(error, "");
        std::vector<engine::PlatformEvent> out;
        script.Deliver(1.0, {800, 600}, out);
        // A key entry also brings its release, so the number of events differs between rows and
        // only the first is compared.
        ASSERT_FALSE(out.empty());
        EXPECT_EQ(out[0].kind, c.kind);
        EXPECT_EQ(out[0].key, c.key);
    }
}

TEST(ScriptedInput, AWheelEntryTurnsTheWheelByItsNotches) {
    std::string error;
    // Both the sign and the fraction must survive. -2.5 is exact in a float, so the plain
    // comparison below holds.
    engine::ScriptedInput script = engine::ScriptedInput::Parse(R"([{"t": 1, "wheel": -2.5}])", error);
    ASSERT_TRUE(error.empty()) << error;
    std::vector<engine::PlatformEvent> out;
    script.Deliver(1.0, {800, 600}, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].kind, engine::PlatformEvent::Kind::Wheel);
    EXPECT_EQ(out[0].value, -2.5f);
}

}  // namespace

TEST(ScriptedInput, AKeyIsHeldForItsHoldAndOtherwiseLetGoAtOnce) {
    std::string error;
    engine::ScriptedInput script =
        engine::ScriptedInput::Parse(R"([{"t": 1, "key": "right", "hold": 1.5}, {"t": 1.2, "key": "space"}])", error);
    ASSERT_TRUE(error.empty()) << error;
    using Kind = engine::PlatformEvent::Kind;
    std::vector<engine::PlatformEvent> out;
    // Right goes down at 1 and is due up at 1 + 1.5 = 2.5; space goes down and up at 1.2. Events
    // thus come by time, not entry by entry, and the release of right is still to come.
    script.Deliver(2.0, {800, 600}, out);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].kind, Kind::KeyDown);
    EXPECT_EQ(out[0].key, engine::Key::Right);
    EXPECT_EQ(out[1].key, engine::Key::Space);
    EXPECT_EQ(out[2].key, engine::Key::Space);
    EXPECT_EQ(out[2].kind, Kind::KeyUp);
    out.clear();
    script.Deliver(2.5, {800, 600}, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].kind, Kind::KeyUp);
    EXPECT_EQ(out[0].key, engine::Key::Right);
}

// A scene entry waits, and holds back what comes after it, while the game is busy loading.
TEST(ScriptedInput, ASceneEntryWaitsForTheGameAndKeepsTheOrder) {
    std::string error;
    engine::ScriptedInput script = engine::ScriptedInput::Parse(
        R"([{"t": 1, "scene": "Gym"}, {"t": 1.5, "key": "back"}, {"t": 3, "scene": "Yoga"}])", error);
    ASSERT_TRUE(error.empty()) << error;
    // The names are known right after parsing, in script order, before anything is delivered.
    EXPECT_EQ(script.Scenes(), (std::vector<std::string>{"Gym", "Yoga"}));
    bool busy = true;
    std::vector<std::string> loaded;
    // Returning false leaves the entry waiting, to be tried again at a later Deliver; true marks
    // it as done.
    script.SetSceneJump([&](const std::string& name) {
        if (busy) return false;
        loaded.push_back(name);
        return true;
    });
    std::vector<engine::PlatformEvent> out;
    // Both the scene at 1 and the key at 1.5 are due by now, so only the refused scene can be
    // holding the key back.
    script.Deliver(2.0, {800, 600}, out);
    EXPECT_TRUE(out.empty()) << "the key waits behind the scene";
    EXPECT_TRUE(loaded.empty());
    busy = false;
    // One call both loads the scene and lets the waiting key through, although its time has long
    // passed.
    script.Deliver(2.1, {800, 600}, out);
    EXPECT_EQ(loaded, std::vector<std::string>{"Gym"});
    ASSERT_EQ(out.size(), 2u) << "the back key, pressed and let go";
    EXPECT_EQ(out[0].kind, engine::PlatformEvent::Kind::KeyDown);
    script.Deliver(3.0, {800, 600}, out);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Gym", "Yoga"}));
}

// Where no scene can be loaded (a replay in a window), a scene entry is passed over and the
// entries after it still come.
TEST(ScriptedInput, WithoutASceneJumpASceneEntryIsSkipped) {
    std::string error;
    engine::ScriptedInput script = engine::ScriptedInput::Parse(R"([{"t": 1, "scene": "Gym"}, {"t": 1.5, "key": "back"}])", error);
    ASSERT_EQ(error, "");
    std::vector<engine::PlatformEvent> out;
    // No callback was set, which differs from one that returns false: the scene entry does not
    // wait, and the key's down and up both arrive.
    script.Deliver(2.0, {800, 600}, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].key, engine::Key::Back);
}
