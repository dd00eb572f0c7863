/*
 * Checks which activities and categories the tree keeps from its JSON and which it leaves out. One
 * test loads the shipped assets and expects no problems at all; the others parse small documents
 * built in memory. In the parsing tests a good entry sits beside the doubtful one, or the whole
 * document has the wrong shape, so they show that one bad part does not take the rest with it.
 * What is left out or corrected is expected to show up in Problems().
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/core/Assets.h"
#include "game/progress/ActivityTree.h"

namespace {

// The groups are fixed, so a test entry must use Care or Food to be accepted. The categories can
// be replaced, to list one that no activity belongs to.
nlohmann::json Tree(nlohmann::json activities, nlohmann::json categories = {"Hygiene"}) {
    return {{"groups", {"Care", "Food"}}, {"categories", std::move(categories)}, {"activities", std::move(activities)}};
}

TEST(ActivityTree, TheShippedTreeCanCompleteEveryLevel) {
    const engine::Assets assets(BIMBLY_SOURCE_ASSETS);
    const ActivityTree tree = ActivityTree::Load(assets);
    // The message after << is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(tree.Problems().empty()) << tree.Problems().front();
    // Without this check, and the similar one inside the loop, an empty list would let the loops
    // pass without checking anything.
    ASSERT_FALSE(tree.Categories().empty());
    // The level is the mean of the categories: each must count only values that a scene fills.
    for (const std::string& category : tree.Categories()) {
        SCOPED_TRACE(category);
        ASSERT_FALSE(tree.InCategory(category).empty());
        for (const ActivityEntry* activity : tree.InCategory(category)) EXPECT_TRUE(activity->fills) << activity->name;
    }
    // Every scene the reminders name has its value, and every page shows something.
    for (const char* scene : {"Brushing", "Yoga", "Gym", "Bathroom", "MusicSchool", "Dance", "Sleep", "RhymeSchool", "ActingSchool", "Playroom"})
        EXPECT_NE(tree.Find(scene), nullptr) << scene;
    for (const std::string& group : tree.Groups()) EXPECT_FALSE(tree.InGroup(group).empty()) << group;
    for (const ActivityEntry& activity : tree.Activities()) {
        if (!activity.energy.empty()) {
            // The activity an energy link points to must have fills set to false. Find() is used
            // without a null check because Parse drops links to unknown names, which the table
            // test below covers.
            EXPECT_FALSE(tree.Find(activity.energy)->fills) << activity.name << " is restored by a meal";
        }
    }
}

struct BadCase {
    const char* name;
    nlohmann::json entry;
    /// The activity kept, if any, and its category afterwards.
    bool kept;
    // Compared only when the activity is kept; in the rows with kept set to false it is just a
    // filler.
    std::string category;
};

TEST(ActivityTree, LeavesOutWhatIsNotSoundAndKeepsTheRest) {
    const nlohmann::json good = {{"name", "Brushing"}, {"group", "Care"}, {"category", "Hygiene"}, {"type", "MORNING"}, {"fills", true}};
    // The name is set before the requested key, so with("name", ...) replaces "Other" while every
    // other key leaves an entry that differs from the good one in name and in that single field.
    auto with = [&](const char* key, nlohmann::json value) {
        nlohmann::json entry = good;
        entry["name"] = "Other";
        entry[key] = std::move(value);
        return entry;
    };
    // Each row changes one thing. A bad name, group or type costs the whole entry, while a bad
    // category, fills or energy costs only the category or the link. The repeated name passes the
    // good entry itself a second time.
    const BadCase cases[] = {
        {"sound", with("fills", true), true, "Hygiene"},
        {"not an object", 7, false, ""},
        {"no name", with("name", nullptr), false, ""},
        {"a name that is a number", with("name", 3), false, ""},
        {"a name with a path", with("name", "../Brushing"), false, ""},
        {"a repeated name", good, false, ""},
        {"an unknown group", with("group", "Garden"), false, ""},
        {"a group of the wrong type", with("group", nlohmann::json::array()), false, ""},
        {"an unknown type", with("type", "NOON"), false, ""},
        {"a type as a number", with("type", 2), false, ""},
        {"an unknown category is dropped", with("category", "Sports"), true, ""},
        {"a category counting a value nothing fills is dropped", with("fills", false), true, ""},
        {"fills not a boolean counts as nothing", with("fills", "yes"), true, ""},
        {"an energy link to nothing is dropped", with("energy", "Feast"), true, "Hygiene"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ActivityTree tree = ActivityTree::Parse(Tree({good, c.entry}), "test.json");
        // The good entry comes first and must survive every row, including the one that repeats
        // its name.
        ASSERT_NE(tree.Find("Brushing"), nullptr);
        const ActivityEntry* other = tree.Find("Other");
        EXPECT_EQ(other != nullptr, c.kept);
        if (other) {
            EXPECT_EQ(other->category, c.category);
            EXPECT_TRUE(other->energy.empty());
        }
        // Rows that keep the activity but lose a field must report a problem too. The name is
        // turned into a std::string so that the text is compared and not the pointers.
        EXPECT_EQ(tree.Problems().empty(), std::string(c.name) == "sound");
    }
}

TEST(ActivityTree, AFileOfTheWrongShapeGivesAnEmptyTree) {
    // The last document does hold a list of activities, but its groups are a string and its entry
    // names no group, so nothing can be kept.
    for (const nlohmann::json& document : {nlohmann::json(), nlohmann::json::array(), nlohmann::json{{"activities", 3}},
                                           nlohmann::json{{"groups", "Care"}, {"activities", {{{"name", "Brushing"}}}}}}) {
        SCOPED_TRACE(document.dump());
        const ActivityTree tree = ActivityTree::Parse(document, "test.json");
        EXPECT_TRUE(tree.Activities().empty());
        EXPECT_TRUE(tree.Categories().empty());
        EXPECT_FALSE(tree.Problems().empty());
    }
}

TEST(ActivityTree, ACategoryThatCountsNothingIsLeftOut) {
    const ActivityTree tree = ActivityTree::Parse(
        Tree({{{"name", "Sleep"}, {"group", "Care"}, {"category", "Rest"}, {"type", "NIGHT"}, {"fills", true}},
              {{"name", "Lunch"}, {"group", "Food"}, {"type", "AFTERNOON"}, {"fills", false}},
              {{"name", "Gym"}, {"group", "Care"}, {"type", "AFTERNOON"}, {"energy", "Lunch"}, {"fills", true}}},
             {"Hygiene", "Rest"}),
        "test.json");
    // Hygiene is listed but no entry belongs to it, so it goes. Counted in, it would be a category
    // that can never rise.
    EXPECT_EQ(tree.Categories(), std::vector<std::string>{"Rest"});
    // Lunch has fills set to false and is still a valid target: a link needs an existing activity,
    // not one that fills.
    EXPECT_EQ(tree.Find("Gym")->energy, "Lunch");
    EXPECT_EQ(tree.InGroup("Food").size(), 1u);
}

}  // namespace
