#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "game/scenes/brushing/BathroomFixture.h"
#include "engine/storage/WalletStore.h"
#include "game/character/BimblyPupils.h"
#include "game/foundation/InputHelper.h"
#include "game/scenes/brushing/Glue.h"
#include "game/scenes/brushing/Mouthwash.h"
#include "game/scenes/brushing/Paste.h"
#include "game/economy/showcase/VirtualItemShowcase.h"
#include "game/economy/showcase/VirtualItemSlot.h"
#include "engine/input/BoxCollider.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/common/ScreenArea.h"
#include "game/ui/controls/HelperManager.h"
#include "game/ui/dialogs/DialogBox.h"
#include "game/ui/dialogs/DialogBoxCreator.h"
#include "game/ui/panels/PanelManager.h"

namespace {

using Finger = engine::PlatformEvent::Kind;

// Brushing fills the activity in whole steps of 0.1, each after 11.25 s / 10 of brushing:
// 68 frames at 60 fps (67 gather only 0.0993), 34 at 30 fps; what passes a step is dropped.
TEST(Brushing, FillsFromEmptyToFullInWholeStepsWhateverTheFrameRate) {
    struct Row {
        double fps;
        int framesPerStep;
    };
    for (const Row row : {Row{60.0, 68}, Row{30.0, 34}}) {
        SCOPED_TRACE(row.fps);
        test::Bathroom b(row.fps);
        ASSERT_NE(b.boy, nullptr);
        const int coins = engine::WalletStore::For(b.t.runtime).Balance();
        b.HeadAt(b.Teeth().center);
        for (int step = 1; step <= 10; ++step) {
            for (int i = 0; i < row.framesPerStep - 1; ++i) b.Touch(b.brush);
            EXPECT_FLOAT_EQ(b.Progress()->GetVal(), 0.1f * static_cast<float>(step - 1)) << "one frame short of step " << step;
            b.Touch(b.brush);
            EXPECT_NEAR(b.Progress()->GetVal(), 0.1f * static_cast<float>(step), 1e-6f) << "step " << step;
        }
        EXPECT_EQ(b.Progress()->GetVal(), 1.0f);
        EXPECT_TRUE(b.Flag("Brushing"));
        EXPECT_FLOAT_EQ(b.boy->bodyRenderer->material.GetFloat("_Blend"), 1.0f) << "clean teeth";
        EXPECT_EQ(engine::WalletStore::For(b.t.runtime).Balance(), coins + 25) << "a full activity pays";
        for (int i = 0; i < 100; ++i) b.Touch(b.brush);
        EXPECT_EQ(engine::WalletStore::For(b.t.runtime).Balance(), coins + 25) << "and only once";
        for (const auto& foam : b.boy->foams) EXPECT_EQ(foam->transform.LocalScale().x, 0.0f) << "no fleck of foam on clean teeth";
    }
}

TEST(Brushing, PastePosRunsFromTheLeftEdgeOfTheTeethToTheRight) {
    test::Bathroom b;
    struct Row {
        const char* where;
        float across, pastePos;
    };
    for (const Row row : {Row{"left edge", 0.0f, 0.0f}, Row{"middle", 0.5f, 0.5f}, Row{"right edge", 1.0f, 1.0f}}) {
        SCOPED_TRACE(row.where);
        const engine::Box teeth = b.Teeth();
        b.HeadAt({teeth.Min().x + row.across * teeth.Size().x, teeth.center.y, 0.0f});
        b.Touch(b.brush);
        EXPECT_TRUE(b.Flag("Brushing"));
        EXPECT_NEAR(b.Param("PastePos"), row.pastePos, 1e-4f);
    }
}

// Near the mouth but off his teeth he opens it: half the threshold away is half wide; past the
// threshold it closes. Lifting the finger closes it and ends brushing.
TEST(Brushing, TheMouthOpensWiderAsTheBrushComesNear) {
    test::Bathroom b;
    const engine::Box teeth = b.Teeth();
    const float threshold = b.boy->openMouthDistanceThreshold;
    b.HeadAt(teeth.center + glm::vec3(0.0f, threshold * 0.5f, 0.0f));
    b.Touch(b.brush);
    EXPECT_FALSE(b.Flag("Brushing"));
    EXPECT_TRUE(b.Flag("Open"));
    EXPECT_NEAR(b.Param("Distance"), 0.5f, 1e-4f);
    b.HeadAt(teeth.center + glm::vec3(threshold * 1.1f, 0.0f, 0.0f));
    b.Touch(b.brush);
    EXPECT_FALSE(b.Flag("Open"));
    b.HeadAt(teeth.center);
    b.Touch(b.brush);
    b.boy->OnScreenTouchUp({640, 360, 0});
    EXPECT_FALSE(b.Flag("Brushing"));
    EXPECT_FALSE(b.Flag("IsLooking"));
}

// However often the tube is squeezed in a visit, leaving takes one unit; never squeezed, none.
TEST(Brushing, APasteSqueezedInAVisitUsesOneUnitOnLeaving) {
    for (const int squeezes : {3, 0}) {
        SCOPED_TRACE(squeezes);
        test::Bathroom b;
        Paste* paste = b.paste->pasteRef.Get();
        ASSERT_NE(paste, nullptr) << "the free paste is chosen";
        const std::string id = paste->PurchasedID();
        const int before = paste->quantity();
        ASSERT_GT(before, 0);
        for (int i = 0; i < squeezes; ++i) {
            b.paste->ApplyPaste();
            EXPECT_NE(b.brush->pasteObj.Get(), nullptr) << "a blob on the brush";
        }
        b.t.runtime.GetScenes().LoadScene(StartScene::NAME);
        b.Step(2);
        EXPECT_EQ(engine::WalletStore::For(b.t.runtime).ItemCount(id), before - (squeezes > 0 ? 1 : 0));
    }
}

// Held at his mouth, a bottle makes him rinse once per grab; grabbed again, once more.
TEST(Brushing, AMouthwashRinsesOncePerGrab) {
    test::Bathroom b;
    Mouthwash* bottle = b.Bottle();
    ASSERT_NE(bottle, nullptr);
    bottle->quantity(1);
    const SelectionRect mouth = InputHelper::CalculateSelectionRect(b.Teeth());
    const glm::vec3 finger{mouth.x + mouth.width / 2, mouth.y - mouth.height / 2 + BrushingScenePlayer::MOUTHWASH_REACH, 0};
    const auto rinses = [&] {
        int n = 0;
        for (const auto& line : b.t.Events("anim_trigger")) n += line["trigger"] == "Mouthwash";
        return n;
    };
    for (int i = 0; i < 5; ++i) b.Touch(bottle, finger);
    EXPECT_EQ(rinses(), 1);
    EXPECT_TRUE(bottle->hasUsed);
    bottle->OnRelease();
    for (int i = 0; i < 5; ++i) b.Touch(bottle, finger);
    EXPECT_EQ(rinses(), 2);
}

// The first mouthwash bought in a visit gets the helper hand toward his mouth; later ones do not.
TEST(Brushing, TheFirstMouthwashBoughtInAVisitShowsWhereItGoes) {
    test::Bathroom b;
    Mouthwash* bottle = b.Bottle();
    HelperManager* helper = HelperManager::Instance();
    ASSERT_TRUE(bottle && helper);
    const auto handShown = [&] {
        const engine::RectTransform* hand = helper->HelperTransform();
        return hand && hand->Host().ActiveSelf();
    };
    EXPECT_FALSE(handShown());
    bottle->OnPurchase();
    EXPECT_TRUE(handShown());
    EXPECT_TRUE(b.boy->hasShownMouthwashHelper);
    helper->HideHelper();
    bottle->OnPurchase();
    EXPECT_FALSE(handShown()) << "once a visit";
}

// The box his teeth are seen in is the target: from its bottom edge to its top edge on screen,
// not the strip of the same height above it.
TEST(Brushing, TheMouthwashTargetIsTheTeethAsSeenOnScreen) {
    const SelectionRect box{100.0f, 300.0f, 80.0f, 40.0f};  // top edge at y 300, bottom at 260
    struct Row {
        const char* where;
        glm::vec2 point;
        bool inside;
    };
    const Row rows[] = {
        {"middle", {140, 280}, true},         {"bottom edge", {140, 260}, true}, {"top edge", {140, 300}, true},
        {"above the top", {140, 320}, false}, {"below", {140, 250}, false},      {"left of it", {90, 280}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.where);
        EXPECT_EQ(ScreenArea::Contains(box, row.point), row.inside);
    }
}

// Coming back with the activity 70 % done, his teeth are 70 % clean and the foam has its
// scene size plus what remains, wrapped at 1.
TEST(Brushing, EnteringPartlyDoneShowsTheSavedCleanness) {
    test::Bathroom b(60.0, 0.7f);
    EXPECT_NEAR(b.boy->bodyRenderer->material.GetFloat("_Blend"), 0.7f, 1e-6f);
    ASSERT_FALSE(b.boy->foams.empty());
    for (const auto& foam : b.boy->foams) EXPECT_NEAR(foam->transform.LocalScale().x, std::fmod(0.0f + 0.3f, 1.0f), 1e-5f);
}

// Released before the teeth are clean, the brush flies back in front of the tube with its
// paste, wiggles and can be picked up again at once.
TEST(Brushing, ABrushReleasedEarlyComesBackWithItsPaste) {
    test::Bathroom b;
    b.brush->OnClick();
    b.Step(60);
    ASSERT_TRUE(b.brush->IsInPosition()) << "carried in front of the tube";
    b.paste->ApplyPaste();
    ASSERT_TRUE(b.brush->CanDrag());
    const engine::Ray ray = engine::Camera::Main()->ScreenPointToRay({640, 360});
    b.brush->InitDrag(ray, 10.0f);
    EXPECT_FALSE(b.brush->anim->Enabled()) << "held still while dragged";
    b.HeadAt(b.Teeth().center);
    for (int i = 0; i < 30; ++i) b.Touch(b.brush);
    b.brush->OnRelease();
    b.Step(50);
    EXPECT_TRUE(b.brush->IsInPosition());
    EXPECT_NE(b.brush->pasteObj.Get(), nullptr);
    EXPECT_TRUE(b.brush->CanDrag());
    EXPECT_TRUE(b.brush->anim->Enabled()) << "wiggles again";
    EXPECT_GT(b.brush->pasteObj->foam.front()->transform.LocalScale().x, 0.0f) << "the foam on the blob grew";
}

// The teeth brushed clean while held, the released brush lands in front of the tube without
// its paste, then goes back to stand in its cup.
TEST(Brushing, ABrushThatCleanedTheTeethGoesBackToItsCup) {
    test::Bathroom b(60.0, 0.9f);
    const glm::vec3 inCup = b.brush->HostTransform().Position();
    b.brush->OnClick();
    b.Step(60);
    ASSERT_TRUE(b.brush->IsInPosition());
    b.paste->ApplyPaste();
    b.brush->InitDrag(engine::Camera::Main()->ScreenPointToRay({640, 360}), 10.0f);
    b.HeadAt(b.Teeth().center);
    for (int i = 0; i < 68; ++i) b.Touch(b.brush);
    ASSERT_EQ(b.Progress()->GetVal(), 1.0f);
    b.brush->OnRelease();
    b.Step(120);
    EXPECT_EQ(b.brush->pasteObj.Get(), nullptr);
    EXPECT_NEAR(b.brush->HostTransform().Position().x, inCup.x, 1e-4f) << "in its cup";
    EXPECT_NEAR(b.brush->HostTransform().Position().y, inCup.y, 1e-4f);
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// Wide and 4:3 screens alike, no slot of the bar down the left edge covers anything the child
// taps in the bathroom: the brush in its cup and waiting under the tube, the tube, a bottle.
TEST(Brushing, NoSlotCoversSomethingToTap) {
    for (const glm::ivec2 screen : {glm::ivec2(1280, 720), glm::ivec2(1024, 768)}) {
        SCOPED_TRACE(screen.x);
        test::Bathroom b(60.0, 0.0f, screen);
        Mouthwash* bottle = b.Bottle();
        ASSERT_NE(bottle, nullptr);
        bottle->Show();
        std::vector<engine::Rect> slots;
        for (engine::GameObject* root : b.t.runtime.GetScenes().PersistentScene().RootObjects())
            for (const VirtualItemSlot* slot : root->GetComponentsInChildren<VirtualItemSlot>())
                if (const auto* rect = slot->Host().GetComponent<engine::RectTransform>()) slots.push_back(rect->ScreenRect());
        ASSERT_FALSE(slots.empty());
        const engine::Camera& camera = *engine::Camera::Main();
        const auto check = [&](const char* when) {
            int targets = 0;
            for (engine::GameObject* root : b.t.Scene().RootObjects())
                for (const engine::BoxCollider* box : root->GetComponentsInChildren<engine::BoxCollider>()) {
                    const engine::Box world = box->WorldBounds();
                    const engine::Rect onScreen{glm::vec2(camera.WorldToScreenPoint(world.Min())), glm::vec2(camera.WorldToScreenPoint(world.Max()))};
                    ++targets;
                    for (const engine::Rect& slot : slots) EXPECT_FALSE(Overlap(onScreen, slot)) << box->Host().Name() << " " << " " << when;
                }
            EXPECT_GE(targets, 3) << when;
        };
        check("with the brush in its cup");
        b.brush->OnClick();
        b.Step(60);
        ASSERT_TRUE(b.brush->IsInPosition());
        check("with the brush under the tube");
    }
}

// The shop and its slot bar leave the bathroom playable; a dialog holds brushing back only
// while it is open (its reports are dropped, the scene's sound paused), never for good.
TEST(Brushing, BrushesWithTheShopOpenAndAgainOnceADialogIsClosed) {
    test::Bathroom b;
    VirtualItemShowcase* shop = VirtualItemShowcase::Instance();
    ASSERT_NE(shop, nullptr);
    shop->ShowcaseCollection(b.brush->pasteCollection.Get(), false);
    b.Step(30);
    ASSERT_TRUE(shop->IsOpen());
    const auto brushAStep = [&] {
        b.HeadAt(b.Teeth().center);
        for (int i = 0; i < 68; ++i) b.Touch(b.brush);
    };
    brushAStep();
    EXPECT_NEAR(b.Progress()->GetVal(), 0.1f, 1e-6f) << "with the shop open";

    DialogBoxCreator::Instance()->CreateNewDialogBox(PhraseBuilder("Dialog_SelectPasteToContinue"), b.brush->icon,
                                                     PhraseBuilder("Dialog_SelectPaste"), true, nullptr);
    b.Step(30);
    ASSERT_NE(dynamic_cast<DialogBox*>(PanelManager::Instance()->GetLastPanel()), nullptr);
    brushAStep();
    EXPECT_NEAR(b.Progress()->GetVal(), 0.1f, 1e-6f) << "held back behind the dialog";
    EXPECT_TRUE(b.brush->brushing->Mute()) << "the brushing sound is silenced with the scene";

    PanelManager::Instance()->RemoveLastPanel();
    b.Step(30);
    brushAStep();
    EXPECT_NEAR(b.Progress()->GetVal(), 0.2f, 1e-6f) << "brushing again once it is closed";
    EXPECT_FALSE(b.brush->brushing->Mute());
}

bool HandShown() {
    HelperManager* helper = HelperManager::Instance();
    const engine::RectTransform* hand = helper ? helper->HelperTransform() : nullptr;
    return hand && hand->Host().ActiveInHierarchy();
}

// The finger holds the brush by its head: small circles on his mouth keep the head under the
// finger, on his teeth, and clean them in the time brushing takes anywhere in the box.
TEST(Brushing, AFingerScrubbingOnHisMouthBrushesHisTeeth) {
    test::Bathroom b;
    b.BrushWithPaste();
    ASSERT_TRUE(b.brush->CanDrag());
    b.Finger(Finger::PointerDown, b.OnScreen(*b.brush));
    const engine::Box teeth = b.Teeth();
    float farthest = 0.0f;
    for (int i = 0; i <= 10 * 68; ++i) {
        const float turn = 0.4f * static_cast<float>(i);
        const glm::vec3 at = teeth.center + 0.3f * glm::vec3(teeth.Size().x * std::cos(turn), teeth.Size().y * std::sin(turn), 0.0f);
        b.Finger(Finger::PointerMove, b.OnScreen(at));
        farthest = std::max(farthest, glm::distance(glm::vec2(b.brush->pastePos->transform.Position()), glm::vec2(at)));
    }
    EXPECT_LT(farthest, 0.01f) << "world units between the finger and the brush head";
    EXPECT_EQ(b.Progress()->GetVal(), 1.0f);
}

// Scrubbing is heard; the brush held still on his teeth goes quiet, though they go on getting
// cleaner; scrubbing again, it is heard again.
TEST(Brushing, TheBrushingSoundPausesWhileTheBrushIsHeldStill) {
    test::Bathroom b;
    b.BrushWithPaste();
    b.Finger(Finger::PointerDown, b.OnScreen(*b.brush));
    const glm::vec3 mouth = b.Teeth().center;
    const auto scrub = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            const float turn = 0.4f * static_cast<float>(i);
            b.Finger(Finger::PointerMove, b.OnScreen(mouth + 0.08f * glm::vec3(std::cos(turn), std::sin(turn), 0.0f)));
        }
    };
    scrub(30);
    EXPECT_TRUE(b.brush->brushing->IsPlaying()) << "scrubbing";
    for (int i = 0; i < 60; ++i) b.Finger(Finger::PointerMove, b.OnScreen(mouth));
    EXPECT_FALSE(b.brush->brushing->IsPlaying()) << "held still";
    EXPECT_NEAR(b.Progress()->GetVal(), 0.1f, 1e-6f) << "held still, it still brushes";
    scrub(30);
    EXPECT_TRUE(b.brush->brushing->IsPlaying()) << "scrubbing again";
    b.Finger(Finger::PointerUp, b.OnScreen(mouth));
    b.Step(30);
    EXPECT_FALSE(b.brush->brushing->IsPlaying()) << "let go";
}

// While he is brushed his eyes follow the finger that holds the brush, one way and the other.
TEST(Brushing, HisEyesFollowTheFingerThatHoldsTheBrush) {
    test::Bathroom b;
    const BimblyPupils* pupils = b.boy->Host().GetComponent<BimblyPupils>();
    ASSERT_TRUE(pupils && pupils->left && pupils->right);
    const glm::vec2 rest{pupils->left->transform.LocalPosition().x, pupils->right->transform.LocalPosition().x};
    b.BrushWithPaste();
    b.Finger(Finger::PointerDown, b.OnScreen(*b.brush));
    struct Row {
        const char* where;
        glm::vec2 finger;
        float side;
    };
    for (const Row row : {Row{"to his left", {200, 360}, -1.0f}, Row{"to his right", {1080, 360}, 1.0f}}) {
        SCOPED_TRACE(row.where);
        for (int i = 0; i < 60; ++i) b.Finger(Finger::PointerMove, row.finger);
        EXPECT_TRUE(b.Flag("IsLooking"));
        EXPECT_GT(row.side * (pupils->left->transform.LocalPosition().x - rest.x), 0.5f * pupils->reach.x);
        EXPECT_GT(row.side * (pupils->right->transform.LocalPosition().x - rest.y), 0.5f * pupils->reach.x);
    }
}

// A tube tapped while the brush still stands in its cup asks nothing and opens nothing: the
// hand taps on the brush; a tap on the brush takes the hand away and carries the brush over.
TEST(Brushing, TappingTheTubeFirstPointsTheHandAtTheBrush) {
    test::Bathroom b;
    b.Step(30);
    ASSERT_FALSE(HandShown());
    b.Tap(b.OnScreen(*b.paste));
    b.Step(10);
    EXPECT_TRUE(b.t.Events("dialog_opened").empty());
    EXPECT_FALSE(VirtualItemShowcase::Instance()->IsOpen());
    ASSERT_TRUE(HandShown());
    const glm::vec2 hand = HelperManager::Instance()->HelperTransform()->LocalToScreen() * glm::vec3{0.0f, 0.0f, 1.0f};
    const glm::vec2 brush = b.OnScreen(b.brush->model->GetComponent<engine::SpriteRenderer>()->Bounds().center);
    EXPECT_LT(glm::distance(hand, brush), 20.0f) << "pixels from the brush";
    b.Tap(b.OnScreen(*b.brush));
    EXPECT_FALSE(HandShown());
    b.Step(60);
    EXPECT_TRUE(b.brush->IsInPosition());

    // Tapped while the brush is on its way, the hand points at it until it is under the tube.
    b.brush->OnBrushingFinished();
    b.Step(60);
    b.brush->OnClick();
    b.Step(10);
    b.Tap(b.OnScreen(*b.paste));
    EXPECT_TRUE(HandShown());
    b.Step(60);
    ASSERT_TRUE(b.brush->IsInPosition());
    EXPECT_FALSE(HandShown());
}

// Browsing the mouthwashes, bought by none, leaves the counter bare however the shop is closed;
// a bottle stands there once it is the child's and chosen.
TEST(Brushing, OnlyAMouthwashOfTheChildsStandsOnTheCounter) {
    test::Bathroom b;
    VirtualItemShowcase* shop = VirtualItemShowcase::Instance();
    BaseItemCollection* shelf = b.Bottle()->Host().GetComponentInParent<BaseItemCollection>();
    ASSERT_TRUE(shop && shelf);
    const auto bottlesShown = [&] {
        int n = 0;
        for (const auto& item : shelf->objects) n += item->visiblePart->ActiveInHierarchy();
        return n;
    };
    struct Row {
        const char* closed;
        std::function<void()> close;
    };
    const Row rows[] = {{"by its slot", [&] { shop->ShowcaseCollection(shelf, true); }}, {"by its close button", [&] { shop->ClosePanel(); }}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.closed);
        shop->ShowcaseCollection(shelf, true);
        for (std::size_t i = 0; i < shelf->objects.size(); ++i) {
            b.Step(10);
            EXPECT_EQ(bottlesShown(), 0) << "browsing item " << i;
            shop->ShowNextVariation();
        }
        row.close();
        b.Step(30);
        EXPECT_EQ(bottlesShown(), 0);
    }
    Mouthwash* bottle = b.Bottle();
    bottle->quantity(1);
    shelf->OnSelected(bottle);
    b.Step(2);
    EXPECT_EQ(bottlesShown(), 1);
    EXPECT_TRUE(bottle->visiblePart->ActiveInHierarchy());
}

}  // namespace
