#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "game/foundation/providers/IActivitiesPanel.h"
#include "game/foundation/providers/IItemsUnlockPanel.h"
#include "game/ui/dialogs/DialogBoxCreator.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "game/boot/GameSetup.h"
#include "game/boot/SplashScene.h"
#include "game/scenes/home/StartSceneInput.h"
#include "game/ui/flow/MySceneManager.h"
#include "game/ui/parents/ParentsCorner.h"
#include "game/ui/parents/VideosForCoins.h"
#include "game/FirstRunGift.h"
#include "game/GateAnswer.h"
#include "game/OfferedLanguages.h"

namespace {

// The pointers are borrowed from the scenes, so the list is good only until an object is
// destroyed; it is gathered anew for each check.
std::vector<engine::GameObject*> AllObjects(engine::Runtime& runtime) {
    std::vector<engine::GameObject*> all;
    for (engine::Scene* scene : {&runtime.GetScenes().ActiveScene(), &runtime.GetScenes().PersistentScene()})
        for (const auto& object : scene->Objects()) all.push_back(object.get());
    return all;
}

// An empty box (a closed panel scaled to nothing) overlaps nothing.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    // Only b is tested for being empty, so the button's box has to be the second argument.
    // Comparing with <= also catches a box turned inside out, as when a box of no size is shrunk
    // by 2 pixels. In the next line the comparisons are strict, so boxes that merely share an
    // edge, such as 0 to 10 and 10 to 20, do not overlap.
    const bool empty = b.max.x <= b.min.x || b.max.y <= b.min.y;
    return !empty && a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// The walk starts at the object itself, so an object counts as inside itself. A label that sits on
// the button's own object is therefore left out just like one on a child.
bool IsInside(const engine::GameObject& object, const engine::GameObject& maybeParent) {
    for (const engine::Transform* t = &object.transform; t; t = t->Parent())
        if (&t->Owner() == &maybeParent) return true;
    return false;
}

/// The panel, dialog layer or control an element belongs to: the child of its canvas. Panels
/// stack over other layers, so only elements of one layer can get in each other's way.
const engine::GameObject* LayerOf(const engine::GameObject& object) {
    const engine::Transform* t = &object.transform;
    while (t->Parent() && !t->Parent()->Owner().GetComponent<engine::Canvas>()) t = t->Parent();
    return &t->Owner();
}

/// Drawn where it can be seen: not scaled to nothing (a closed panel) and not clipped away by
/// a scroll view (the pages of a pager beside the one shown).
bool IsShown(const engine::GameObject& object) {
    const auto* rect = object.GetComponent<engine::RectTransform>();
    if (!object.ActiveInHierarchy() || !rect) return false;
    const engine::Rect box = rect->ScreenRect();
    if (box.Size().x < 1.0f || box.Size().y < 1.0f) return false;
    for (const engine::Transform* t = object.transform.Parent(); t; t = t->Parent()) {
        const auto* scroll = t->Owner().GetComponent<engine::ScrollRect>();
        const auto* clipRect = t->Owner().GetComponent<engine::RectTransform>();
        const bool clips = (scroll && scroll->clip) || t->Owner().GetComponent<engine::RectMask2D>();
        if (clips && clipRect && !Overlap(box.Expanded(-2.0f), clipRect->ScreenRect())) return false;
    }
    return true;
}

/// Where the words of a text may land on screen: its box across (a wrapped raster is as wide
/// as its box), its shown height placed by alignment.
engine::Rect Ink(const engine::LocalizedText& text, const engine::RectTransform& box) {
    const engine::Rect r = box.ScreenRect();
    // ShownSize is in the text's own units; LastScale turns it into screen pixels to match the
    // box.
    const float height = text.ShownSize().y * text.LastScale();
    // The alignment values run in rows of three, so dividing by 3 leaves the vertical part: 0 top,
    // 1 middle, otherwise bottom. For a box from y 100 to 200 and a height of 40, the ink starts
    // at 100, 130 or 160.
    const int v = static_cast<int>(text.alignment) / 3;
    const float top = v == 0 ? r.min.y : v == 1 ? r.Center().y - height * 0.5f : r.max.y - height;
    return {{r.min.x, top}, {r.max.x, top + height}};
}

/// Every text on screen fits its box and lies clear of every button of its layer it is not part of.
void ExpectEveryTextFits(test::TestRuntime& t, const std::string& where) {
    t.StepDrawn();
    t.Step(2);
    const auto objects = AllObjects(t.runtime);
    std::size_t checked = 0;
    for (engine::GameObject* object : objects) {
        if (!IsShown(*object)) continue;
        const auto* text = object->GetComponent<engine::LocalizedText>();
        const auto* box = object->GetComponent<engine::RectTransform>();
        if (!text || !box || !text->Enabled() || text->ShownSize() == glm::vec2(0.0f)) continue;
        ++checked;
        SCOPED_TRACE(where + ": '" + text->key + "'");
        const glm::vec2 room = box->ScreenRect().Size() / text->LastScale();
        const float pixel = std::max(1.0f, 1.01f / text->LastScale());  // a raster is whole pixels
        EXPECT_LE(text->ShownSize().x, room.x + pixel) << "too wide for its box";
        EXPECT_LE(text->ShownSize().y, room.y + pixel) << "too tall for its box";
        const engine::Rect ink = Ink(*text, *box);
        for (engine::GameObject* other : objects) {
            const auto* button = other->GetComponent<engine::Button>();
            if (!button || !IsShown(*other) || IsInside(*object, *other) || LayerOf(*other) != LayerOf(*object)) continue;
            const auto* buttonBox = other->GetComponent<engine::RectTransform>();
            if (!buttonBox) continue;
            EXPECT_FALSE(Overlap(ink, buttonBox->ScreenRect().Expanded(-2.0f))) << "runs under " << other->Name();
        }
    }
    EXPECT_GT(checked, 0u) << where;
}

// Gives null both when no object has the name and when the object has no button.
engine::Button* FindButton(test::TestRuntime& t, std::string_view name) {
    engine::GameObject* object = t.runtime.GetScenes().Find(name);
    return object ? object->GetComponent<engine::Button>() : nullptr;
}

}  // namespace

// The room's dialog and information panel in each language: every phrase shown fits its box.
TEST(TextsFit, EveryPhraseFitsItsBoxInEveryLanguage) {
    for (const char* lang : test::OfferedLanguages()) {
        SCOPED_TRACE(lang);
        test::TestRuntime t{{.headless = true, .lang = lang}};
        test::TakeTheFirstRunGift();
        game::InstallGame(t.runtime, {});
        t.StepSeconds(SplashScene::MIN_SECONDS + 1.0);

        auto* input = dynamic_cast<StartSceneInput*>(StartSceneInput::Instance());
        ASSERT_NE(input, nullptr);
        input->Execute();
        t.StepSeconds(0.6);
        ExpectEveryTextFits(t, "quit dialog");
        input->Execute();  // the back key closes it
        t.StepSeconds(1.0);

        engine::Button* info = FindButton(t, "InfoButton");
        ASSERT_NE(info, nullptr);
        info->Click();
        t.StepSeconds(0.8);
        ExpectEveryTextFits(t, "information panel");

        ParentsCorner::Instance()->OpenPanel();
        t.StepSeconds(0.8);
        ExpectEveryTextFits(t, "parents' corner");
        ParentsCorner::Instance()->AskStartAgain();
        t.StepSeconds(0.8);
        ExpectEveryTextFits(t, "start again question");
    }
}

namespace {

bool Within(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.min.x >= outer.min.x - 1 && inner.min.y >= outer.min.y - 1 && inner.max.x <= outer.max.x + 1 &&
           inner.max.y <= outer.max.y + 1;
}

engine::GameObject* CardOf(engine::GameObject& object) {
    for (engine::Transform* t = &object.transform; t; t = t->Parent())
        if (t->Owner().Name() == "Card") return &t->Owner();
    return nullptr;
}

/// Every card shown lies wholly on screen; the buttons on one card never lie over each other;
/// and the words on a button stay on one line, clear of its round ends.
void ExpectEveryCardFits(test::TestRuntime& t, const std::string& where) {
    ExpectEveryTextFits(t, where);
    const engine::Rect screen{{0.0f, 0.0f}, glm::vec2(t.runtime.ScreenSize())};
    const auto objects = AllObjects(t.runtime);
    std::size_t cards = 0;
    for (engine::GameObject* object : objects) {
        if (!IsShown(*object)) continue;
        const auto* rect = object->GetComponent<engine::RectTransform>();
        SCOPED_TRACE(where + ": " + object->Name());
        if (object->Name() == "Card") {
            ++cards;
            EXPECT_TRUE(Within(rect->ScreenRect(), screen)) << "the card leaves the screen";
        }
        engine::GameObject* card = CardOf(*object);
        if (!object->GetComponent<engine::Button>() || !card) continue;
        for (engine::GameObject* other : objects) {
            const auto* otherRect = other->GetComponent<engine::RectTransform>();
            if (other <= object || !other->GetComponent<engine::Button>() || !IsShown(*other) ||
                CardOf(*other) != card || IsInside(*object, *other) || IsInside(*other, *object))
                continue;
            EXPECT_FALSE(Overlap(rect->ScreenRect().Expanded(-1.0f), otherRect->ScreenRect())) << "lies over " << other->Name();
        }
        for (engine::GameObject* label : objects) {
            const auto* text = label->GetComponent<engine::LocalizedText>();
            const auto* box = label->GetComponent<engine::RectTransform>();
            if (!text || !box || !IsShown(*label) || !IsInside(*label, *object) || text->ShownLines() == 0) continue;
            EXPECT_EQ(text->ShownLines(), 1) << "'" << text->key << "' breaks onto two lines";
            const engine::Rect room = box->ScreenRect();
            const float width = text->ShownSize().x * text->LastScale();
            const int h = static_cast<int>(text->alignment) % 3;
            const float left = h == 0 ? room.min.x : h == 1 ? room.Center().x - width * 0.5f : room.max.x - width;
            const glm::vec2 size = rect->ScreenRect().Size();
            if (size.y > size.x) continue;  // a tile, not a pill: its words keep to their box
            const float end = size.y * 0.25f;  // a quarter of its height: clear of a pill's round end
            // A pixel of rounding either way, as for the texts in their boxes.
            EXPECT_GE(left + 1.0f, rect->ScreenRect().min.x + end) << "'" << text->key << "' touches the left end";
            EXPECT_LE(left + width - 1.0f, rect->ScreenRect().max.x - end) << "'" << text->key << "' touches the right end";
        }
    }
    EXPECT_GT(cards, 0u) << where;
}

}  // namespace

// On a wide, a 4:3 and an upright phone screen, in each language: the first-run gift, the quit
// question, the level reward, the information panel, the activities panel, the level ladder
// and a level's details all fit the screen, with their words in their boxes and their buttons apart.
class PanelsFit : public ::testing::TestWithParam<glm::ivec2> {};

TEST_P(PanelsFit, EveryPanelAndDialogFitsInEveryLanguage) {
    const glm::ivec2 size = GetParam();
    for (const char* lang : test::OfferedLanguages()) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << " " << lang);
        test::TestRuntime t{{.headless = true, .lang = lang}, test::TestRuntime::DefaultOptions(), size};
        game::InstallGame(t.runtime, {});
        t.StepSeconds(SplashScene::MIN_SECONDS + 3.0);
        ExpectEveryCardFits(t, "first-run gift");
        engine::Button* take = FindButton(t, "Button1");
        ASSERT_NE(take, nullptr);
        take->Click();
        t.StepSeconds(2.0);

        auto* input = dynamic_cast<StartSceneInput*>(StartSceneInput::Instance());
        ASSERT_NE(input, nullptr);
        input->Execute();
        t.StepSeconds(0.6);
        ExpectEveryCardFits(t, "quit question");
        input->Execute();
        t.StepSeconds(1.0);

        DialogBoxCreator::Instance()->CreateNewDialogBox(PhraseBuilder("Dialog_LevelIdCompleted", {1}), "art/ui/coin.svg",
                                                         PhraseBuilder("Dialog_CollectCoinsAmount", {50}), false,
                                                         [](ButtonClickType) {});
        t.StepSeconds(0.6);
        ExpectEveryCardFits(t, "level reward");
        FindButton(t, "Button1")->Click();
        t.StepSeconds(1.0);
        VideosForCoins::ComeBackTomorrow(t.runtime);
        t.StepSeconds(0.6);
        ExpectEveryCardFits(t, "no more videos today");
        FindButton(t, "Button1")->Click();
        t.StepSeconds(1.0);

        FindButton(t, "InfoButton")->Click();
        t.StepSeconds(0.8);
        ExpectEveryCardFits(t, "information panel");
        input->Execute();
        t.StepSeconds(1.0);

        ParentsCorner::Instance()->OpenPanel();
        t.StepSeconds(0.8);
        ExpectEveryCardFits(t, "parents' corner");
        ParentsCorner::Instance()->AskStartAgain();
        t.StepSeconds(0.8);
        ExpectEveryCardFits(t, "start again question");
        FindButton(t, "Button1")->Click();
        t.StepSeconds(1.0);
        ParentsCorner::Instance()->ClosePanel();
        t.StepSeconds(1.0);

        t.runtime.Get<IActivitiesPanel>()->OpenPanel();
        t.StepSeconds(1.0);
        ExpectEveryCardFits(t, "activities panel");
        input->Execute();
        t.StepSeconds(1.0);

        FindButton(t, "LevelButton")->Click();
        t.StepSeconds(1.0);
        ExpectEveryCardFits(t, "level ladder");
        t.runtime.Get<IItemsUnlockPanel>()->Show({.levelID = 2, .completionAmount = 50, .hasBonus = false, .items = {}});
        t.StepSeconds(1.0);
        ExpectEveryCardFits(t, "level details");

        // The gate's longest lines: an address cut to its longest, a store page, the wait.
        ParentalGate& gate = *ParentsCorner::Instance()->gate.Get();
        for (const std::string& address : {"https://" + std::string(80, 'w'), std::string("market://details?id=com.example.") + std::string(40, 'm')}) {
            gate.AskToOpen(address);
            t.StepSeconds(0.5);
            ExpectEveryCardFits(t, "parental gate to " + address);
            gate.Close();
        }
        for (int miss = 0; miss < ParentalGate::WRONG_ANSWERS_TO_LOCK; ++miss) {
            gate.AskToOpen("https://bimbly.example/");
            test::AnswerGate(gate, false);
        }
        gate.AskToOpen("https://bimbly.example/");
        t.StepSeconds(0.5);
        ExpectEveryCardFits(t, "parental gate locked");
        gate.Close();
    }
}

INSTANTIATE_TEST_SUITE_P(WideSquareAndUpright, PanelsFit,
                         ::testing::Values(glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(720, 1280)),
                         [](const ::testing::TestParamInfo<glm::ivec2>& info) {
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });
