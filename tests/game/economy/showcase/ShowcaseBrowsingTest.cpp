/*
 * Drives the showcase and its slot bar as a child would and reads back what they show: open state,
 * index, highlights, arrow dimming, button texts and slot pictures. Each test builds its own
 * ShowcaseWorld, whose constructor has already run one frame, so the first collection is open when
 * the test body starts. Input goes in through slot and arrow taps, or through the showcase's own
 * methods where a tap would be refused. Panel slides need stepped time, while the open state and
 * the current object change at once.
 */
#include <gtest/gtest.h>

#include "ShowcaseWorld.h"
#include "game/economy/showcase/IFoodFill.h"
#include "game/ui/flow/MySceneManager.h"

namespace {

using test::ShowcaseWorld;

using test::BRUSHES;
using test::MUSIC;
using test::PASTES;

TEST(ShowcaseBrowsing, TheSameSlotClosesAndReopensAtTheFirstObject) {
    ShowcaseWorld w;
    ASSERT_TRUE(w.bar->IsOpen());
    EXPECT_TRUE(w.showcase->IsOpen()) << "the scene's default collection opens";
    EXPECT_EQ(w.showcase->currentObjects.Get(), w.collections[BRUSHES]);
    EXPECT_TRUE(w.bar->itemSlots[0]->highlightImage->ActiveSelf());

    // Subscribed after the world's first frame, so the opening done there is not counted and the
    // single reopening below gives 1.
    int opened = 0, closed = 0;
    w.showcase->OnOpenEvent.Subscribe([&] { ++opened; });
    w.showcase->OnCloseEvent.Subscribe([&] { ++closed; });
    w.TapNext();
    w.TapNext();
    EXPECT_EQ(w.showcase->index, 2);
    EXPECT_TRUE(ShowcaseWorld::Shown(w.Item(BRUSHES, 2))) << "browsing shows the item in the scene";
    EXPECT_FALSE(ShowcaseWorld::Shown(w.Item(BRUSHES, 0)));

    w.TapSlot(0);
    EXPECT_FALSE(w.showcase->IsOpen());
    EXPECT_FALSE(w.showcase->currentObjects);
    EXPECT_FALSE(w.bar->itemSlots[0]->highlightImage->ActiveSelf());
    EXPECT_EQ(closed, 1);
    // The showcase already counts as closed before this step; the time is only for the slide,
    // which ends two panel heights below the resting place at y = 0.
    w.rt.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(w.showcase->Panel->HostTransform().LocalPosition().y, -2.0f * w.showcase->Panel->Size().y) << "slid out of sight";

    w.TapSlot(0);
    EXPECT_TRUE(w.showcase->IsOpen());
    EXPECT_EQ(opened, 1);
    // Browsing had reached index 2 before the close, so 0 shows that reopening starts over instead
    // of resuming.
    EXPECT_EQ(w.showcase->index, 0);
    EXPECT_EQ(w.showcase->currentObject.Get(), &w.Item(BRUSHES, 0));
    EXPECT_EQ(w.showcase->itemName->key, "BlueBrush");
    w.rt.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(w.showcase->Panel->HostTransform().LocalPosition().y, 0.0f);
    EXPECT_EQ(w.sounds.clicks, 4) << "two arrows and two slot taps";
}

TEST(ShowcaseBrowsing, AnotherCollectionAppliesTheOldExitRuleFirst) {
    auto descs = ShowcaseWorld::DefaultCollections();
    // Changed before the world is built, because MakeCollection copies the exit rule into the
    // collection in the constructor.
    descs[BRUSHES].exitType = ShowcaseType::HideAll;
    ShowcaseWorld w(descs);
    w.TapNext();
    ASSERT_TRUE(ShowcaseWorld::Shown(w.Item(BRUSHES, 1)));

    // Starts false, so the test also fails if the paste's event never fires.
    bool brushesHiddenFirst = false;
    // The brushes are looked at from inside the event because their state after the tap could not
    // tell which came first, hiding them or showing the paste.
    w.Item(PASTES, 0).ActionOnShowcase.Subscribe([&] {
        brushesHiddenFirst = !ShowcaseWorld::Shown(w.Item(BRUSHES, 0)) && !ShowcaseWorld::Shown(w.Item(BRUSHES, 1));
    });
    w.TapSlot(PASTES);
    EXPECT_TRUE(brushesHiddenFirst);
    EXPECT_EQ(w.showcase->currentObjects.Get(), w.collections[PASTES]);
    EXPECT_FALSE(w.bar->itemSlots[BRUSHES]->highlightImage->ActiveSelf());
    EXPECT_TRUE(w.bar->itemSlots[PASTES]->highlightImage->ActiveSelf());

}

// An arrow has two looks: alpha 1 when it can be pressed, 0.3 when it cannot. With three brushes,
// steps 0, 1 and 2 land on the first, middle and last, and a third step stays on the last, so
// cases four and five expect the same.
TEST(ShowcaseBrowsing, ArrowsDimWhereTheyLeadNowhere) {
    ShowcaseWorld w;
    struct Case {
        const char* name;
        std::size_t collection;
        int steps;
        float prev, next;
    };
    const Case cases[] = {
        {"single object", MUSIC, 0, 0.3f, 0.3f},
        {"first of three", BRUSHES, 0, 0.3f, 1.0f},
        {"middle", BRUSHES, 1, 1.0f, 1.0f},
        {"last", BRUSHES, 2, 1.0f, 0.3f},
        {"pressed past the end", BRUSHES, 3, 1.0f, 0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.showcase->ShowcaseCollection(w.collections[c.collection], false);
        // Calls the method instead of tapping, since the step past the end must reach the showcase
        // although the arrow is no longer interactable by then.
        for (int i = 0; i < c.steps; ++i) w.showcase->ShowNextVariation();
        EXPECT_FLOAT_EQ(w.showcase->prevBtnCanvasGroup->Alpha(), c.prev);
        EXPECT_FLOAT_EQ(w.showcase->nextBtncanvasGroup->Alpha(), c.next);
        // Exact comparison is fine here: c.prev holds the very literal from the table and has been
        // through no arithmetic.
        EXPECT_EQ(w.showcase->prevBtn->Interactable(), c.prev == 1.0f);
        EXPECT_EQ(w.showcase->nextBtn->Interactable(), c.next == 1.0f);
        // A dimmed arrow keeps its object active; only alpha and interactability tell the two
        // states apart.
        EXPECT_TRUE(w.showcase->prevBtn->Host().ActiveSelf());
        EXPECT_TRUE(w.showcase->nextBtn->Host().ActiveSelf());
    }
}

TEST(ShowcaseBrowsing, ADefaultItemIsOwnedFromTheStartWithoutSpending) {
    ShowcaseWorld w(ShowcaseWorld::DefaultCollections(), test::TestRuntime::DefaultOptions(), 100);
    ASSERT_GT(w.Price("Xylophone"), 0) << "a default with a price shows it is not charged";
    EXPECT_TRUE(w.Item(MUSIC, 0).IsPurchased());
    EXPECT_EQ(w.Item(PASTES, 0).IsPurchased(), true);
    EXPECT_EQ(w.Wallet().Balance(), 100);
    // The brushes are the open collection, so this default is visible in the scene without its
    // shelf having been opened.
    EXPECT_TRUE(ShowcaseWorld::Shown(w.Item(MUSIC, 0)));

    w.TapSlot(MUSIC);
    EXPECT_EQ(ShowcaseWorld::Reads(w.showcase->buyBtn.Get()), "phrase:Play") << "owned in a collection that plays";
    // Reads gives an empty string for an inactive button, so this says that no lock is shown.
    EXPECT_EQ(ShowcaseWorld::Reads(w.showcase->LockedBtn.Get()), "");
}

TEST(ShowcaseBrowsing, HiddenItStaysOpenAndLetsTouchesThrough) {
    ShowcaseWorld w;
    // Hiding works on the canvas group alone: alpha goes to 0 and raycasts pass, while the open
    // state and the index stay.
    w.showcase->SetVisible(false);
    EXPECT_TRUE(w.showcase->IsOpen());
    EXPECT_FLOAT_EQ(w.showcase->canvasGroup->Alpha(), 0.0f);
    EXPECT_FALSE(w.showcase->canvasGroup->BlocksRaycasts());
    EXPECT_FALSE(w.showcase->buyBtn->IsInteractable());
    w.TapNext();
    EXPECT_EQ(w.showcase->index, 0) << "its arrows take no taps";
    // Reaches the showcase without the arrow button, which the lines above found deaf to taps.
    w.showcase->ShowNextVariation();
    EXPECT_FLOAT_EQ(w.showcase->canvasGroup->Alpha(), 1.0f) << "showing an item makes it seen again";
    EXPECT_TRUE(w.showcase->buyBtn->IsInteractable());
}

// A consumable that also answers IFoodFill, with a share each case can set; 0.25 has to read as
// 25%.
struct Snack : ConsumableObject, IFoodFill {
    float fill = 0.25f;
    float FillValue() const override { return fill; }
};

TEST(ShowcaseBrowsing, AFoodShowsItsShareOfEnergy) {
    // 0.15 is not exact in a float: the child still reads a whole percent.
    const std::pair<float, const char*> shares[] = {{0.25f, "25%"}, {0.15f, "15%"}, {0.1f, "10%"}};
    for (const auto& [fill, reads] : shares) {
        SCOPED_TRACE(reads);
        ShowcaseWorld w;
        engine::GameObject& foods = w.rt.Create("Foods");
        engine::GameObject& apple = foods.CreateChild("Apple");
        // The init-capture copies the structured binding, which a C++17 lambda cannot capture by
        // name.
        apple.AddComponent<Snack>([fill = fill](Snack& s) {
            s.Name = "Apple";
            s.fill = fill;
        });
        // Nothing here hands the Snack to the collection: what links them is that it sits on a
        // child of the collection's object.
        BaseItemCollection& collection = foods.AddComponent<BaseItemCollection>();
        w.showcase->ShowcaseCollection(&collection, false);
        EXPECT_EQ(w.showcase->foodVal->text, reads);
        EXPECT_EQ(w.showcase->itemPreview->sprite, ItemCatalogue::For(w.rt.runtime).Find("Apple")->icon);
        // Moves on within the same world, so a percentage left over from the apple would be
        // noticed.
        w.TapSlot(BRUSHES);
        EXPECT_EQ(w.showcase->foodVal->text, "") << "not a food";
    }
}

TEST(ShowcaseBrowsing, ANewSceneLoadClosesBothPanels) {
    ShowcaseWorld w;
    // Raises the event by itself, with no scene loaded, so what is tested is how the two panels
    // answer it.
    MySceneManager::AnyScene().Raise();
    EXPECT_FALSE(w.showcase->IsOpen());
    EXPECT_FALSE(w.bar->IsOpen());
    EXPECT_FALSE(w.showcase->currentObjects);
}

}  // namespace

// A slot shows the picture of what is chosen on its shelf: choosing another item changes it at
// once, and a shelf with nothing chosen shows its own icon.
TEST(ShowcaseBrowsing, ASlotShowsThePictureOfTheItemChosen) {
    // 1000 coins and level 30 let the green brush be bought with a single tap, with no dialog in
    // between.
    ShowcaseWorld w(ShowcaseWorld::DefaultCollections(), test::TestRuntime::DefaultOptions(), 1000, 30);
    const auto slotPicture = [&](std::size_t i) { return w.bar->itemSlots.at(i)->image->sprite; };
    EXPECT_EQ(slotPicture(BRUSHES), w.Item(BRUSHES, 0).IAPObject()->icon) << "the free brush is chosen from the start";
    PurchaseableObject& green = w.Item(BRUSHES, 1);
    w.showcase->ShowcaseCollection(w.collections[BRUSHES], false);
    w.TapNext();
    w.TapAction();
    w.rt.Step();
    ASSERT_TRUE(green.IsPurchased());
    EXPECT_EQ(slotPicture(BRUSHES), green.IAPObject()->icon);
    // ShowcaseWorld gives each collection a default item, so the choice is taken away by hand to
    // get an empty shelf.
    w.collections[PASTES]->selectedItem = nullptr;
    w.rt.Step();
    EXPECT_EQ(slotPicture(PASTES), w.collections[PASTES]->icon);
}
