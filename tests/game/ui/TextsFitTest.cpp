/*
 * Boots the whole game once per language, opens the quit dialog and then the information panel,
 * and measures the texts that are on screen each time. A text passes if its shown size fits its
 * own box and if the area its words cover stays clear of the active buttons it does not belong to.
 * Objects are gathered from the active and the persistent scene together, because a kept button
 * can lie over a text of the room and the other way round.
 */
#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "engine/ui/Button.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "game/boot/GameSetup.h"
#include "game/boot/SplashScene.h"
#include "game/scenes/home/StartSceneInput.h"
#include "game/ui/flow/MySceneManager.h"
#include "game/FirstRunGift.h"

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

/// Every text on screen fits its box and lies clear of every button it is not part of.
void ExpectEveryTextFits(test::TestRuntime& t, const std::string& where) {
    t.Step(2);
    const auto objects = AllObjects(t.runtime);
    std::size_t checked = 0;
    for (engine::GameObject* object : objects) {
        if (!object->ActiveInHierarchy()) continue;
        const auto* text = object->GetComponent<engine::LocalizedText>();
        const auto* box = object->GetComponent<engine::RectTransform>();
        if (!text || !box || !text->Enabled() || text->ShownSize() == glm::vec2(0.0f)) continue;
        ++checked;
        SCOPED_TRACE(where + ": '" + text->key + "'");
        // The box is brought into the text's units instead: 300 pixels at a scale of 1.5 leave
        // room for 200 units, and the extra unit below forgives rounding.
        const glm::vec2 room = box->ScreenRect().Size() / text->LastScale();
        EXPECT_LE(text->ShownSize().x, room.x + 1.0f) << "too wide for its box";
        EXPECT_LE(text->ShownSize().y, room.y + 1.0f) << "too tall for its box";
        const engine::Rect ink = Ink(*text, *box);
        for (engine::GameObject* other : objects) {
            const auto* button = other->GetComponent<engine::Button>();
            if (!button || !other->ActiveInHierarchy() || IsInside(*object, *other)) continue;
            const auto* buttonBox = other->GetComponent<engine::RectTransform>();
            if (!buttonBox) continue;
            // The button is trimmed by 2 pixels on each side, so a text that only grazes its edge
            // still passes.
            EXPECT_FALSE(Overlap(ink, buttonBox->ScreenRect().Expanded(-2.0f))) << "runs under " << other->Name();
        }
    }
    // Without this, a screen on which no text was found would pass without a single check.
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
    for (const char* lang : {"en", "es"}) {
        SCOPED_TRACE(lang);
        engine::RuntimeOptions options = test::TestRuntime::DefaultOptions();
        options.render = true;
        test::TestRuntime t{{.headless = true, .lang = lang}, options};
        test::TakeTheFirstRunGift();
        game::InstallGame(t.runtime, {});
        // Waits out the splash screen's minimum time and one second more, so that the room and its
        // input exist for the lookup below.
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
        // The panel gets time to finish opening; boxes measured while it is still growing would
        // not be the ones the child sees.
        t.StepSeconds(0.8);
        ExpectEveryTextFits(t, "information panel");

    }
}
