#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "TempDir.h"
#include "e2e/BathGestures.h"
#include "e2e/ProgramRun.h"
#include "e2e/ScreenPlaces.h"
#include "e2e/VisitTrace.h"
#include "engine/core/Assets.h"
#include "engine/storage/Database.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/WalletStore.h"
#include "game/progress/ActivityTree.h"

// Named, not anonymous: the folder's files are compiled together, and its other visits have
// buttons and legs of the same names.
namespace WholeLoop {

using e2e::Back;
using e2e::CoinSteps;
using e2e::Drag;
using e2e::First;
using e2e::FrameOf;
using e2e::ProgramRun;
using e2e::Progress;
using e2e::Scenes;
using e2e::Tap;
using e2e::Touch;

// Screen fractions (y up) at 1280x720, beside the shared ones. At home: the cards of a group's
// page (four, or three centred), the level star and the birthday cake over his head; the close
// buttons of the level's details card and of the ladder.
constexpr double CARDS_OF_FOUR[] = {0.258, 0.419, 0.58, 0.741};
constexpr double CARDS_OF_THREE[] = {0.336, 0.5, 0.664};
constexpr double CARD_Y = 0.43;
constexpr double LEVEL_STAR[] = {0.824, 0.771};
constexpr double BIRTHDAY_CAKE[] = {0.461, 0.819};
constexpr double DETAILS_CLOSE[] = {0.82, 0.833};
constexpr double LADDER_CLOSE[] = {0.848, 0.854};
/// At the party: the boy, right of the cake.
constexpr double BIRTHDAY_BOY[] = {0.695, 0.45};

constexpr int GIFT = 500, ACTIVITY_PAY = 25, BANANAS = 5;
/// Game seconds from opening a room's card to its scene, and from leaving to home.
constexpr double LOADING = 2.5;

/// From home: a group, then one of its cards.
void Open(nlohmann::json& s, double t, const double (&group)[2], double card) {
    Tap(s, t, group);
    const double at[2] = {card, CARD_Y};
    Tap(s, t + 1.0, at);
}

/// The back key to the activities panel, then home; the time home is ready.
double BackHome(nlohmann::json& s, double t) {
    Back(s, t);
    Back(s, t + 1.5);
    return t + 1.5 + LOADING;
}

double HouseHome(nlohmann::json& s, double t) {
    Tap(s, t, e2e::HOUSE);
    return t + LOADING;
}

// Each room as a child who knows it plays it to its fill, from home at `t`: it returns the
// time he is home again (for the last room, the time its bar is full).

/// The brush from its cup, the mint paste, 13 s of small strokes on his teeth.
double Brushing(nlohmann::json& s, double t) {
    Open(s, t, e2e::CARE, CARDS_OF_FOUR[0]);
    Tap(s, t + 5.0, e2e::CUP);
    Tap(s, t + 6.0, e2e::TUBE);
    const double from = t + 7.5, until = from + 13.0;
    e2e::Scrub(s, from, until, e2e::BRUSH_UNDER_TUBE, e2e::ON_HIS_MOUTH);
    return BackHome(s, until + 1.5);
}

/// The soap tapped forward and rubbed over every bubble's place on him; the shower swept over
/// his head until he is clean.
double Bathroom(nlohmann::json& s, double t) {
    Open(s, t, e2e::CARE, CARDS_OF_FOUR[1]);
    e2e::bath::SoapAllOver(s, t + 5.0);
    const double until = t + 30.0;
    e2e::bath::Shower(s, t + 11.5, until);
    return BackHome(s, until + 1.5);
}

constexpr double LIGHT_SWITCH[] = {0.195, 0.542};

/// The light off; he sleeps until his sleep is full (15 s): the time it is.
double LightsOut(nlohmann::json& s, double t) {
    Open(s, t, e2e::CARE, CARDS_OF_FOUR[2]);
    Tap(s, t + 5.0, LIGHT_SWITCH);
    return t + 22.0;
}

/// A full sleep, the light on again, and home.
double Sleep(nlohmann::json& s, double t) {
    const double full = LightsOut(s, t);
    Tap(s, full + 2.0, LIGHT_SWITCH);
    return BackHome(s, full + 3.0);
}

/// The tree pose three times: from the shop that opens with the room, then twice from its slot.
double Yoga(nlohmann::json& s, double t) {
    constexpr double POSES_SLOT[] = {0.06, 0.61};
    Open(s, t, e2e::FITNESS, CARDS_OF_THREE[0]);
    Tap(s, t + 5.0, e2e::ACTION_BUTTON);
    for (const double again : {t + 11.5, t + 18.0}) {
        Tap(s, again, POSES_SLOT);
        Tap(s, again + 0.6, e2e::ACTION_BUTTON);
    }
    return BackHome(s, t + 26.0);
}

/// The treadmill played and pushed to full speed (from half, five steps of a tenth).
double Gym(nlohmann::json& s, double t) {
    constexpr double FASTER[] = {0.859, 0.611};
    Open(s, t, e2e::FITNESS, CARDS_OF_THREE[1]);
    Tap(s, t + 5.0, e2e::ACTION_BUTTON);
    for (int i = 0; i < 5; ++i) Tap(s, t + 6.0 + 0.5 * i, FASTER);
    return BackHome(s, t + 26.0);
}

/// After the yoga and the gym he is too tired for more: a lot of bananas bought (the free apples
/// would not be enough) and three eaten from the tray.
double Breakfast(nlohmann::json& s, double t) {
    constexpr double FOOD_SLOT[] = {0.06, 0.61}, NEXT_ARROW[] = {0.759, 0.201}, TRAY_FIRST[] = {0.296, 0.118}, MOUTH[] = {0.5, 0.5};
    Open(s, t, e2e::FOOD, CARDS_OF_FOUR[0]);
    Tap(s, t + 5.0, FOOD_SLOT);
    Tap(s, t + 6.0, NEXT_ARROW);
    Tap(s, t + 7.0, NEXT_ARROW);
    Tap(s, t + 8.0, e2e::ACTION_BUTTON);
    Tap(s, t + 9.0, FOOD_SLOT);
    for (int bite = 0; bite < 3; ++bite) Drag(s, t + 10.0 + 2.5 * bite, TRAY_FIRST, MOUTH, 1.6);
    return HouseHome(s, t + 18.0);
}

/// The happy dance three times (6.7 s each).
double Dance(nlohmann::json& s, double t) {
    Open(s, t, e2e::FITNESS, CARDS_OF_THREE[2]);
    for (int k = 0; k < 3; ++k) Tap(s, t + 4.0 + 7.5 * k, e2e::ACTION_BUTTON);
    return HouseHome(s, t + 27.0);
}

/// The drum's song, then the pads struck until the bar is full; the back key puts the shop
/// away before the two that lead home.
double MusicSchool(nlohmann::json& s, double t) {
    constexpr double MODE_SWITCH[] = {0.82, 0.56}, PADS_X[] = {0.32, 0.47, 0.62, 0.77}, PADS_Y = 0.16;
    Open(s, t, e2e::SCHOOL, CARDS_OF_FOUR[0]);
    Tap(s, t + 4.0, e2e::ACTION_BUTTON);
    Tap(s, t + 11.5, MODE_SWITCH);
    for (int i = 0; i < 36; ++i) {
        const double pad[2] = {PADS_X[i % 4], PADS_Y};
        s.push_back(Touch(t + 12.5 + 0.35 * i, "down", pad));
        s.push_back(Touch(t + 12.8 + 0.35 * i, "up", pad));
    }
    Back(s, t + 26.0);
    return BackHome(s, t + 27.5);
}

/// A lesson three times, each started as the one before ends.
double Lessons(nlohmann::json& s, double t, double card, double lessonSeconds) {
    Open(s, t, e2e::SCHOOL, card);
    const double every = lessonSeconds + 0.6;
    for (int k = 0; k < 3; ++k) Tap(s, t + 4.0 + every * k, e2e::ACTION_BUTTON);
    return HouseHome(s, t + 4.3 + every * 3);
}

/// Twinkle Twinkle, 11.65 s.
double RhymeSchool(nlohmann::json& s, double t) { return Lessons(s, t, CARDS_OF_FOUR[1], 11.65); }
/// The lion, 6.07 s.
double ActingSchool(nlohmann::json& s, double t) { return Lessons(s, t, CARDS_OF_FOUR[2], 6.07); }

/// Three swings with "Play": the last room, so it returns when the bar is full.
double Playroom(nlohmann::json& s, double t) {
    Open(s, t, e2e::SCHOOL, CARDS_OF_FOUR[3]);
    for (int k = 0; k < 3; ++k) Tap(s, t + 5.0 + 5.0 * k, e2e::ACTION_BUTTON);
    return t + 17.5;
}

struct Leg {
    const char* scene;
    double (*play)(nlohmann::json&, double);
};

/// The day's order: care first, the exercise that tires him, breakfast, then the rest.
const Leg LEGS[] = {{"Brushing", Brushing},       {"Bathroom", Bathroom},         {"Sleep", Sleep},
                    {"Yoga", Yoga},               {"Gym", Gym},                   {"Breakfast", Breakfast},
                    {"Dance", Dance},             {"MusicSchool", MusicSchool},   {"RhymeSchool", RhymeSchool},
                    {"ActingSchool", ActingSchool}, {"Playroom", Playroom}};

/// After the last bar fills: the reward collected, the level's details closed once the figure
/// has walked, the ladder closed; the time the next scene is ready.
double TakeTheReward(nlohmann::json& s, double full) {
    Tap(s, full + 3.0, e2e::DIALOG_BUTTON);
    Tap(s, full + 6.5, DETAILS_CLOSE);
    Tap(s, full + 8.5, LADDER_CLOSE);
    return full + 8.5 + LOADING;
}

const ActivityTree& Tree() {
    static const ActivityTree tree = ActivityTree::Load(engine::Assets(BIMBLY_SOURCE_ASSETS));
    return tree;
}

/// The activities the level's categories count.
std::vector<std::string> Counted() {
    std::vector<std::string> names;
    for (const ActivityEntry& activity : Tree().Activities())
        if (!activity.category.empty()) names.push_back(activity.name);
    return names;
}

/// The trace of `bimbly --headless` playing `script` on the data folder `dir`/data.
std::vector<nlohmann::json> Play(const nlohmann::json& script, double seconds, const std::filesystem::path& dir) {
    return ProgramRun::Play("", "--headless", script, static_cast<int>(seconds * 60.0), dir);
}

/// The value of progress `name` at `frame` (the last line at or before it); -1 without one.
float ValueAt(const std::vector<nlohmann::json>& lines, const std::string& name, int frame) {
    float value = -1.0f;
    for (const auto& [at, v] : Progress(lines, name))
        if (at <= frame) value = v;
    return value;
}

/// A save whose gift is taken, at `level` (0 keeps the saved one), whose counted activities are
/// full but `leftToPlay`.
void PrepareSave(const std::filesystem::path& data, int level, const std::string& leftToPlay) {
    std::filesystem::create_directories(data);
    auto database = engine::Database::Open(data / "save.db");
    engine::KeyValueStore store(*database);
    store.SetInt("InitialCoinsClaimed_bool", 1);
    if (level > 0) store.SetInt("Level", level);
    for (const std::string& name : Counted()) store.SetFloat("ActivityProgress_" + name, name == leftToPlay ? 0.0f : 1.0f);
    store.Save();
}

/// The level announced with a level-up, or an empty object.
nlohmann::json LevelUp(const std::vector<nlohmann::json>& lines) { return First(lines, "level", {{"levelUp", true}}); }

// A fresh save plays the whole day by script, every room that a category counts to its fill
// (and breakfast when he is too tired to go on), until the level rises: each bar fills and pays
// in its own room, the categories and the level bar follow; the celebration, the reward taken,
// the ladder's walk to level 2 with its gifts, every value back to its start, and home.
TEST(WholeLoopE2E, EveryRoomTheCategoriesCountPlayedToItsFillRaisesTheLevel) {
    if (const std::string why = ProgramRun::WhyNoWholeDay(); !why.empty()) GTEST_SKIP() << why;
    const std::vector<std::string> counted = Counted();
    ASSERT_FALSE(counted.empty());
    for (const std::string& name : counted) {
        bool played = false;
        for (const Leg& leg : LEGS) played |= leg.scene == name;
        EXPECT_TRUE(played) << name << " counts toward the level: the day must play it";
    }

    nlohmann::json s = nlohmann::json::array();
    Tap(s, 4.0, e2e::DIALOG_BUTTON);
    double t = 5.0;
    std::vector<std::string> expected{"Boot", "Splash", "Start"};
    for (const Leg& leg : LEGS) {
        t = leg.play(s, t);
        expected.insert(expected.end(), {leg.scene, "Start"});
    }
    const double end = TakeTheReward(s, t) + 2.0;
    const test::TempDir dir("e2e-wholeloop");
    const auto lines = Play(s, end, dir);

    EXPECT_EQ(Scenes(lines), expected) << "each room entered from home, and home again after the ladder";
    for (const auto& e : ProgramRun::Events(lines, "dialog_opened"))
        EXPECT_NE(e["headline"], "Dialog_TiredNeedEnergy") << "breakfast came before he was too tired";

    const nlohmann::json celebration = First(lines, "level_celebration", nlohmann::json::object());
    ASSERT_FALSE(celebration.empty()) << "the level bar filled";
    EXPECT_EQ(celebration["level"], 1);
    const int full = FrameOf(celebration);

    // Each bar fills in its own room, step by step, and pays as it fills.
    const auto steps = CoinSteps(lines);
    for (const std::string& name : counted) {
        SCOPED_TRACE(name);
        const int entered = FrameOf(First(lines, "scene_loaded", {{"name", name}}));
        std::vector<std::pair<int, float>> filling;
        for (const auto& step : Progress(lines, name))
            if (step.first <= full) filling.push_back(step);
        ASSERT_GE(filling.size(), 3u) << "it fills in steps";
        EXPECT_GT(filling.front().first, entered) << "filled by playing in its room";
        for (std::size_t i = 1; i < filling.size(); ++i) EXPECT_GT(filling[i].second, filling[i - 1].second) << "it only fills";
        EXPECT_EQ(filling.back().second, 1.0f);
        bool paid = false;
        for (const auto& step : steps) paid |= step.frame == filling.back().first && step.coins == ACTIVITY_PAY;
        EXPECT_TRUE(paid) << "paid when full";
    }
    for (const std::string& category : Tree().Categories()) EXPECT_EQ(ValueAt(lines, category, full), 1.0f) << category;
    EXPECT_EQ(ValueAt(lines, "Level", full), 1.0f);
    EXPECT_LT(ValueAt(lines, "Level", full - 1), 1.0f) << "the level bar fills with the last room";

    // The reward a second after, taken; the level rises, the ladder walks the figure up.
    const nlohmann::json reward = First(lines, "dialog_opened", {{"headline", "Dialog_LevelIdCompleted"}});
    EXPECT_NEAR(FrameOf(reward) - full, 60, 1) << "the reward a second after the celebration";
    const nlohmann::json rise = LevelUp(lines);
    ASSERT_FALSE(rise.empty());
    EXPECT_EQ(rise["level"], 2);
    const int collected = FrameOf(rise);
    EXPECT_EQ(FrameOf(First(lines, "dialog_closed", {{"result", "ACCEPT"}, {"frame", collected}})), collected) << "risen as it is taken";
    bool rewardPaid = false;
    for (const auto& step : steps) rewardPaid |= step.frame == collected && step.coins == 50;
    EXPECT_TRUE(rewardPaid) << "level 1 pays 50";
    const nlohmann::json walk = First(lines, "ladder_walk", {{"animate", true}});
    EXPECT_EQ(walk.value("level", 0), 2);
    EXPECT_EQ(FrameOf(walk), collected);
    const nlohmann::json details = First(lines, "level_details", {{"level", 2}});
    EXPECT_NEAR(FrameOf(details) - collected, 60, 2) << "the new level's gifts once the figure stands there";
    EXPECT_GT(FrameOf(ProgramRun::Events(lines, "scene_loaded").back()), FrameOf(details)) << "the closed ladder leads home";

    // Every value back to its start for the new level.
    for (const std::string& name : counted) EXPECT_EQ(ValueAt(lines, name, collected), 0.0f) << name;
    for (const std::string& category : Tree().Categories()) EXPECT_EQ(ValueAt(lines, category, collected), 0.0f) << category;
    EXPECT_EQ(ValueAt(lines, "Level", collected), 0.0f);
    EXPECT_FLOAT_EQ(ValueAt(lines, "Energy", collected), 0.5f);

    auto database = engine::Database::Open(dir / "data" / "save.db");
    const engine::KeyValueStore store(*database);
    EXPECT_EQ(store.GetInt("Level").value_or(0), 2);
    for (const std::string& name : counted) EXPECT_EQ(store.GetFloat("ActivityProgress_" + name).value_or(-1.0f), 0.0f) << name;
    const int balance = ProgramRun::Events(lines, "coins").back()["balance"];
    EXPECT_EQ(balance, GIFT + ACTIVITY_PAY * static_cast<int>(counted.size()) - BANANAS + 50);
    EXPECT_EQ(engine::WalletStore(*database, nullptr).Balance(), balance) << "every coin is saved";
}

// A save at level 9 with only his sleep to go: the cake at home is not there yet; a full sleep
// raises the level to 10 and the closed ladder leads to his birthday party, where a tap on him
// starts the celebration; home by the back key, and the cake now there takes him to the party
// again. Started once more, with his sleep the last bar again: the game opens at home, the
// ladder opened from the level star closes to nothing, and the level-up to 11 leads home.
TEST(WholeLoopE2E, FromLevelNineTheLadderLeadsToTheBirthdayOnlyTheFirstTime) {
    const test::TempDir dir("e2e-birthday");
    PrepareSave(dir / "data", 9, "Sleep");
    nlohmann::json first = nlohmann::json::array();
    Tap(first, 2.5, BIRTHDAY_CAKE);
    const double party = TakeTheReward(first, LightsOut(first, 3.0));
    Tap(first, party + 1.0, BIRTHDAY_BOY);
    Back(first, party + 5.0);
    Tap(first, party + 5.0 + LOADING + 1.0, BIRTHDAY_CAKE);
    const double again = party + 5.0 + 2.0 * LOADING + 2.0;
    const double home = HouseHome(first, again + 2.0);
    const auto lines = Play(first, home + 1.0, dir);

    EXPECT_EQ(Scenes(lines), (std::vector<std::string>{"Boot", "Splash", "Start", "Sleep", "Birthday", "Start", "Birthday", "Start"}))
        << "no cake at level 9; the ladder to the party; the cake from level 10";
    const nlohmann::json rise = LevelUp(lines);
    ASSERT_FALSE(rise.empty());
    EXPECT_EQ(rise["level"], 10);
    const auto steps = CoinSteps(lines);
    bool paid = false;
    for (const auto& step : steps) paid |= step.frame == FrameOf(rise) && step.coins == 130;
    EXPECT_TRUE(paid) << "level 9 pays 130";
    const int atParty = FrameOf(First(lines, "scene_loaded", {{"name", "Birthday"}}));
    EXPECT_GT(atParty, FrameOf(First(lines, "level_details", {{"level", 10}}))) << "after the ladder";
    EXPECT_GT(FrameOf(First(lines, "anim_trigger", {{"trigger", "Celebration"}})), atParty) << "a tap on him, and he celebrates";

    PrepareSave(dir / "data", 0, "Sleep");
    nlohmann::json second = nlohmann::json::array();
    Tap(second, 3.0, LEVEL_STAR);
    Tap(second, 5.0, LADDER_CLOSE);
    const double next = TakeTheReward(second, LightsOut(second, 7.0));
    const auto after = Play(second, next + 1.0, dir);

    EXPECT_EQ(Scenes(after), (std::vector<std::string>{"Boot", "Splash", "Start", "Sleep", "Start"}))
        << "the party only the first time: not at the start, not from the ladder opened at home, not after level 11";
    EXPECT_FALSE(First(after, "ladder_walk", {{"animate", false}, {"level", 10}}).empty()) << "the ladder was opened from home";
    const nlohmann::json eleven = LevelUp(after);
    ASSERT_FALSE(eleven.empty());
    EXPECT_EQ(eleven["level"], 11);
    auto database = engine::Database::Open(dir / "data" / "save.db");
    EXPECT_EQ(engine::KeyValueStore(*database).GetInt("Level").value_or(0), 11);
}

}  // namespace WholeLoop
