/*
 * Checks that every activity and group has a picture of its own and that the built panel and home
 * menu place it correctly beside its word. The first test works on the asset files alone. The
 * others build the interface, either through a full game or through a small layer made from a
 * chosen tree, then find each choice by object path and compare screen rectangles. The activity
 * tree supplies the names, the picture table turns them into file names, and the layout has to
 * have been stepped before rectangles are read.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "TestRuntime.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "game/boot/GameSetup.h"
#include "game/progress/ActivitiesManagerPanel.h"
#include "game/progress/ActivitiesPanelView.h"
#include "game/progress/ActivityPictures.h"
#include "game/progress/ActivityTree.h"
#include "game/ui/panels/PanelManager.h"
#include "game/FirstRunGift.h"

namespace {

/// Where a choice is found in the built panel and menu, by object path from the panel layer.
std::string TilePath(const ActivityEntry& entry) { return "ActivitiesPanel/Card/Groups/Content/" + entry.group + "/" + entry.name; }
// The name is joined straight onto the prefix, so "Care" is looked up as
// "ActivitiesPanel/Card/TabCare". Renaming objects in the view breaks these paths.
std::string TabPath(const std::string& group) { return "ActivitiesPanel/Card/Tab" + group; }
std::string MenuPath(const std::string& group) { return "ActivityGroupPanel/Menu/Group" + group; }

// Walks one name at a time down the children. A name that is not found makes the pointer null,
// which ends the loop and is returned; an empty path gives back the root itself.
engine::GameObject* Find(engine::GameObject& root, const std::string& path) {
    engine::GameObject* at = &root;
    std::stringstream parts(path);
    for (std::string part; at && std::getline(parts, part, '/');) at = at->FindChild(part);
    return at;
}

// Null means that there is no such child or that it carries no image; the tests treat both as a
// choice without a picture.
const engine::Image* PictureOf(engine::GameObject& choice) {
    engine::GameObject* picture = choice.FindChild("Picture");
    return picture ? picture->GetComponent<engine::Image>() : nullptr;
}

// The part's object must have a RectTransform, since the result is used unchecked.
engine::Rect ScreenRectOf(const engine::Component* part) { return part->Host().GetComponent<engine::RectTransform>()->ScreenRect(); }

/// A panel layer with the panel and menu built from `tree` alone.
struct PanelLayer {
    // The panel manager and the canvas are created before the view that is built on them. One step
    // comes before opening so the new components can start, and a second after it lets the panel
    // reach its full size before anything is measured.
    explicit PanelLayer(const ActivityTree& tree) {
        t.Create("PanelManager").AddComponent<PanelManager>();
        layer = &t.Create("PanelCanvas");
        layer->AddComponent<engine::Canvas>();
        layer->AddComponent<engine::RectTransform>();
        panel = &ActivitiesPanelView::Build(*layer, tree);
        t.Step();
        panel->OpenPanel();
        t.StepSeconds(1.0);
    }
    // The runtime owns the objects behind the two pointers below, so they are good for as long as
    // this struct lives.
    test::TestRuntime t;
    engine::GameObject* layer = nullptr;
    ActivitiesManagerPanel* panel = nullptr;
};

}  // namespace

TEST(ActivityPictures, EveryActivityAndGroupHasItsOwnPictureThatLoads) {
    const engine::Assets assets(BIMBLY_SOURCE_ASSETS);
    const ActivityTree tree = ActivityTree::Load(assets);
    ASSERT_FALSE(tree.Activities().empty());
    // Activities and groups go into one list so that a picture shared between an activity and a
    // group is caught as well as one shared by two activities.
    std::vector<std::pair<std::string, std::string>> pictures;
    for (const ActivityEntry& entry : tree.Activities()) pictures.emplace_back(entry.name, ActivityPictures::ForActivity(entry.name));
    for (const std::string& group : tree.Groups()) pictures.emplace_back(group, ActivityPictures::ForGroup(group));
    engine::TextureCache cache(assets);
    std::set<std::string> files;
    for (const auto& [name, file] : pictures) {
        SCOPED_TRACE(name + ": " + file);
        EXPECT_TRUE(assets.Exists(file));
        const auto size = cache.NaturalSize(file);
        // Stops the test here because the size is dereferenced on the next lines.
        ASSERT_TRUE(size.has_value()) << "does not load";
        EXPECT_GT(size->x, 0.0f);
        EXPECT_GT(size->y, 0.0f);
        // Inserting into a set reports false when the file is already there, which means that an
        // earlier choice uses the same picture.
        EXPECT_TRUE(files.insert(file).second) << "shared with another choice";
    }
}

// On the way to an activity every choice shows its picture first: above the word on an
// activity's tile, left of it on a tab and on a button of the home menu.
TEST(ActivityPictures, EveryChoiceOnTheWayToAnActivityLeadsWithItsPicture) {
    test::TestRuntime t;
    test::TakeTheFirstRunGift();
    game::InstallGame(t.runtime, {});
    t.StepSeconds(2.0);
    ActivitiesManagerPanel* panel = ActivitiesManagerPanel::Instance();
    ASSERT_NE(panel, nullptr);
    panel->OpenPanel();
    t.StepSeconds(1.0);
    ASSERT_NE(panel->Host().transform.Parent(), nullptr);
    // The layer is taken as the panel's parent because the home menu is a sibling of the panel,
    // and paths to both start from there.
    engine::GameObject* layer = &panel->Host().transform.Parent()->Owner();
    const ActivityTree tree = ActivityTree::Load(t.runtime.GetAssets());

    struct Choice {
        std::string path, picture, word;
        bool wordUnder;
    };
    std::vector<Choice> choices;
    for (const ActivityEntry& entry : tree.Activities())
        choices.push_back({TilePath(entry), ActivityPictures::ForActivity(entry.name), "Activity_" + entry.name, true});
    for (const std::string& group : tree.Groups()) {
        // A group appears twice, as a tab in the panel and as a button in the menu, and both must
        // use the same picture and the same text key.
        choices.push_back({TabPath(group), ActivityPictures::ForGroup(group), "ActivityGroup_" + group, false});
        choices.push_back({MenuPath(group), ActivityPictures::ForGroup(group), "ActivityGroup_" + group, false});
    }
    for (const Choice& c : choices) {
        SCOPED_TRACE(c.path);
        engine::GameObject* choice = Find(*layer, c.path);
        ASSERT_NE(choice, nullptr);
        const engine::Image* picture = PictureOf(*choice);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->sprite, c.picture);
        const auto* word = choice->GetComponentInChildren<engine::LocalizedText>(true);
        ASSERT_NE(word, nullptr);
        EXPECT_EQ(word->key, c.word);
        // The comparisons allow one unit of slack for rounding. With the bottom of the picture at
        // 200, the top of a word below it may reach 201 but no further.
        const engine::Rect p = ScreenRectOf(picture), w = ScreenRectOf(word), whole = ScreenRectOf(choice->GetComponent<engine::RectTransform>());
        // Screen y is up.
        if (c.wordUnder) EXPECT_LE(w.max.y, p.min.y + 1.0f);
        else EXPECT_LE(p.max.x, w.min.x + 1.0f);
        // Picture and word must also stay within the choice, so a correct order cannot hide a part
        // that sticks out.
        for (const engine::Rect& part : {p, w}) {
            EXPECT_GE(part.min.x, whole.min.x - 1.0f);
            EXPECT_LE(part.max.x, whole.max.x + 1.0f);
            EXPECT_GE(part.min.y, whole.min.y - 1.0f);
            EXPECT_LE(part.max.y, whole.max.y + 1.0f);
        }
    }
}

// An activity or group whose picture is missing shows its word where the picture would have
// been, never an empty frame, and the log names the missing file.
TEST(ActivityPictures, AMissingPictureIsLeftOutWithALogLineAndTheWordTakesItsRoom) {
    // Brushing and Care have pictures and serve as the comparison; Juggling and Circus have none.
    // Each group holds one activity, so each tile is the first on its page.
    const ActivityTree tree = ActivityTree::Parse(
        {{"groups", {"Care", "Circus"}},
         {"categories", {"Fun"}},
         {"activities",
          {{{"name", "Brushing"}, {"group", "Care"}, {"category", nullptr}, {"type", "MORNING"}, {"energy", nullptr}, {"fills", true}},
           {{"name", "Juggling"}, {"group", "Circus"}, {"category", "Fun"}, {"type", "EVENING"}, {"energy", nullptr}, {"fills", true}}}}},
        "test");
    ASSERT_EQ(tree.Activities().size(), 2u);
    test::TempDir dir{"pictures-log"};
    const auto log = dir / "bimbly.log";
    // Keeps the expected complaints about missing pictures off the console. The level is set back
    // after the build so that later tests log as usual.
    engine::Log::SetConsoleLevel(engine::Log::Level::Error);
    engine::Log::OpenFile(log);
    PanelLayer built(tree);
    // Closed before it is read below, so that lines still held in a buffer have reached the file.
    engine::Log::CloseFile();
    engine::Log::SetConsoleLevel(engine::Log::Level::Info);
    std::stringstream written;
    written << std::ifstream(log).rdbuf();

    const ActivityEntry& pictured = *tree.Find("Brushing");
    const ActivityEntry& bare = *tree.Find("Juggling");
    engine::GameObject* shown = Find(*built.layer, TilePath(pictured));
    engine::GameObject* missing = Find(*built.layer, TilePath(bare));
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(missing, nullptr);
    ASSERT_NE(PictureOf(*shown), nullptr);
    EXPECT_EQ(PictureOf(*missing), nullptr);
    const engine::Rect pictureRoom = ScreenRectOf(PictureOf(*shown));
    const engine::Rect word = ScreenRectOf(missing->GetComponentInChildren<engine::LocalizedText>(true));
    // Compares tiles on two different pages, which works because the first tile of each page sits
    // at the same height. The word must reach at least as high as the picture does on the other
    // tile.
    EXPECT_GE(word.max.y, pictureRoom.max.y - 1.0f) << "the word rises into the picture's room";
    for (const std::string& path : {TabPath("Circus"), MenuPath("Circus")}) {
        SCOPED_TRACE(path);
        engine::GameObject* choice = Find(*built.layer, path);
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(PictureOf(*choice), nullptr);
        const engine::Rect whole = ScreenRectOf(choice->GetComponent<engine::RectTransform>());
        const engine::Rect w = ScreenRectOf(choice->GetComponentInChildren<engine::LocalizedText>(true));
        // A tenth of the choice's width is allowed on either side: on a button 300 wide the middle
        // of the word may be 30 off. A word still leaving room for a picture on its left would sit
        // further to the right.
        EXPECT_NEAR(w.Center().x, whole.Center().x, whole.Size().x * 0.1f) << "the word is centred on its own";
    }
    for (const std::string& file : {ActivityPictures::ForActivity("Juggling"), ActivityPictures::ForGroup("Circus")})
        EXPECT_NE(written.str().find(file), std::string::npos) << written.str();
    // The picture that exists must not be named, or a log line for every picture would satisfy the
    // check above.
    EXPECT_EQ(written.str().find(ActivityPictures::ForActivity("Brushing")), std::string::npos) << written.str();
}
