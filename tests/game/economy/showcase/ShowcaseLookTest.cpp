/*
 * Runs the installed game with rendering on and walks from home into a registered room and back,
 * once per offered language. BuildRoom fills the room with two collections when the scene is
 * loaded; the test then browses from an owned item to a locked one. In both states the showcase's
 * phrases are measured against their boxes and a screenshot may be saved. Each language starts a
 * new runtime, and the scenes must be given time to change before anything is read.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "TestRuntime.h"
#include "game/FirstRunGift.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "game/boot/GameSetup.h"
#include "game/boot/SplashScene.h"
#include "game/economy/ItemCatalogue.h"
#include "game/economy/NonConsumableObject.h"
#include "game/economy/showcase/SceneItems.h"
#include "game/economy/showcase/VirtualItemShowcase.h"
#include "game/economy/showcase/VirutalIAPPanel.h"
#include "game/progress/LevelProgress.h"
#include "game/ui/flow/MySceneManager.h"
#include "game/ui/flow/SceneBackdrop.h"
#include "game/OfferedLanguages.h"

namespace {

// Shared by registering, loading and checking the active scene, which must agree on the name.
constexpr const char* ROOM = "ShowcaseRoom";

/// A room with two collections of real items, each drawn by its catalogue picture.
void BuildRoom(engine::Scene& scene) {
    SceneBackdrop::MainCamera(scene, {0.8f, 0.93f, 1.0f, 1.0f});
    SceneBackdrop::Picture(scene, "art/rooms/bedroom.svg");
    engine::GameObject& items = scene.CreateObject("Items");
    const ItemCatalogue& catalogue = ItemCatalogue::For(scene.GetRuntime());
    // Builds one shelf: a holder, a child object per id, and the collection on the holder. The
    // list must not be empty, since its first id gives both the default item and the shelf's icon,
    // and each id must be in the catalogue, because the result of Find is used directly.
    const auto collection = [&](const char* group, std::vector<const char*> ids, float x) -> BaseItemCollection& {
        engine::GameObject& holder = items.CreateChild(group);
        std::vector<WorldObject*> made;
        for (const char* id : ids) {
            engine::GameObject& object = holder.CreateChild(id);
            // All items of a shelf stand on the same spot, brushes at x = 3 and music at x = -3;
            // browsing changes which model is seen there.
            object.transform.LocalPosition({x, 0.4f, 0.0f});
            engine::GameObject& model = object.CreateChild("Model");
            model.AddComponent<engine::SpriteRenderer>([&](engine::SpriteRenderer& r) {
                r.sprite = catalogue.Find(id)->icon;
                r.size = {2.0f, 2.0f};
            });
            made.push_back(&object.AddComponent<NonConsumableObject>([&](NonConsumableObject& item) {
                item.Name = id;
                // The model is a separate child, so hiding it leaves the object that carries the
                // item component active.
                item.visiblePart = &model;
            }));
        }
        // Added last, because the default item has to exist before it can be assigned.
        return holder.AddComponent<BaseItemCollection>([&](BaseItemCollection& c) {
            c.defaultItem = made.front();
            c.IAPGroupName = group;
            c.icon = catalogue.Find(ids.front())->icon;
        });
    };
    BaseItemCollection& brushes = collection("Brush", {"BlueBrush", "GreenBrush", "StarBrush", "RocketBrush"}, 3.0f);
    collection("Music", {"Drum", "Xylophone", "Guitar"}, -3.0f);
    // Makes the brushes the collection that opens on entry, which is why the test expects
    // BlueBrush first.
    items.AddComponent<SceneItems>([&](SceneItems& s) { s.defaultItemCollection = &brushes; });
}

void Shot(test::TestRuntime& t, const std::string& name) {
    // Saves nothing when the variable is unset. Set but empty, it leaves just the file name, a
    // path relative to the working directory.
    if (const char* dir = std::getenv("BIMBLY_SHOTS_DIR")) t.platform.SaveScreenshot(std::filesystem::path(dir) / name);
}

/// Every phrase of the showcase fits its box.
void ExpectShowcaseTextsFit(const VirtualItemShowcase& showcase) {
    for (engine::LocalizedText* text : showcase.Host().GetComponentsInChildren<engine::LocalizedText>()) {
        SCOPED_TRACE(text->key);
        const auto* box = text->Host().GetComponent<engine::RectTransform>();
        // Dividing by the text's scale puts the box in the same units as ShownSize: a box 300 wide
        // on screen at scale 1.5 has room for 200.
        const glm::vec2 room = box->ScreenRect().Size() / text->LastScale();
        // A phrase of zero width would pass both fit checks below without having been laid out at
        // all.
        EXPECT_GT(text->ShownSize().x, 0.0f);
        // One unit of slack: with room for 200, a width of 201 passes and 201.5 fails.
        EXPECT_LE(text->ShownSize().x, room.x + 1.0f);
        EXPECT_LE(text->ShownSize().y, room.y + 1.0f);
    }
}

}  // namespace

// The shared layer's bar and showcase in an activity scene, in each language: the bar holds a
// slot per collection, the showcase slides up with the scene's default collection, a locked
// item shows its level and price; every phrase fits.
TEST(ShowcaseLook, AnActivitySceneShowsItsSlotsAndTheShowcaseInEveryLanguage) {
    for (const char* lang : test::OfferedLanguages()) {
        SCOPED_TRACE(lang);
        engine::RuntimeOptions options = test::TestRuntime::DefaultOptions();
        // Screenshots are taken from this runtime, so rendering is switched on although the
        // platform is headless.
        options.render = true;
        test::TestRuntime t{{.headless = true, .lang = lang}, options};
        // Registered before the first LoadScene call that uses the name; the listed picture is the
        // one BuildRoom draws.
        t.runtime.GetScenes().Register(ROOM, {BuildRoom, {"art/rooms/bedroom.svg"}});
        test::TakeTheFirstRunGift();
        game::InstallGame(t.runtime, {});
        // Half a second more than the splash's minimum, so the home scene has opened by the time
        // the panels are looked up.
        t.StepSeconds(SplashScene::MIN_SECONDS + 0.5);
        // Both pointers are fetched once at home and used after two scene changes, which relies on
        // the shared layer outliving the scenes.
        VirtualItemShowcase* showcase = VirtualItemShowcase::Instance();
        VirutalIAPPanel* bar = VirutalIAPPanel::Instance();
        ASSERT_NE(showcase, nullptr);
        ASSERT_NE(bar, nullptr);
        EXPECT_FALSE(showcase->IsOpen()) << "closed in the room";
        EXPECT_FALSE(bar->IsOpen());

        MySceneManager::Instance()->LoadScene(ROOM, ActivityType::MORNING, false);
        t.StepSeconds(0.6);
        ASSERT_EQ(t.runtime.GetScenes().ActiveSceneName(), ROOM);
        EXPECT_TRUE(bar->IsOpen());
        EXPECT_TRUE(showcase->IsOpen());
        EXPECT_EQ(showcase->itemName->key, "BlueBrush");
        int slots = 0;
        // Counts active slots and not the list's length, because the bar may hold slots that are
        // not in use; the room's two collections should give 2.
        for (const auto& slot : bar->itemSlots) slots += slot->Host().ActiveSelf() ? 1 : 0;
        EXPECT_EQ(slots, 2);
        ExpectShowcaseTextsFit(*showcase);
        Shot(t, std::string("showcase_owned_") + lang + ".png");

        // Two steps from BlueBrush at index 0 reach StarBrush at index 2, which the starting level
        // does not yet unlock.
        showcase->ShowNextVariation();
        showcase->ShowNextVariation();
        t.Step(2);
        EXPECT_TRUE(showcase->LockedBtn->Host().ActiveSelf()) << "level " << LevelProgress::PlayerLevel();
        ExpectShowcaseTextsFit(*showcase);
        Shot(t, std::string("showcase_locked_") + lang + ".png");

        MySceneManager::Instance()->LoadScene(MySceneManager::HOME_SCENE, ActivityType::OTHERS, false);
        t.StepSeconds(0.6);
        EXPECT_FALSE(showcase->IsOpen()) << "closed again at home";
        EXPECT_FALSE(bar->IsOpen());
    }
}
