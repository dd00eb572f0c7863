/*
 * Opens dialogs through a creator on a small canvas, ends them by button, tap or back key, and
 * checks what the callback, the panel stack, the click sound and the trace report. The fixture
 * sets up the panel manager first, then the creator with its panel, then the sound service.
 * TwoButtons appends its answers to results, so the tests that use it compare that list with what
 * they expect. Boxes that must be seen to disappear are held in an engine::Ref, which turns false
 * once the object is gone, and the test steps the runtime to let the closing delay run out.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "TestRuntime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/dialogs/DialogBox.h"
#include "game/ui/dialogs/DialogBoxCreator.h"
#include "game/foundation/providers/IMenuAudio.h"
#include "game/ui/panels/PanelManager.h"

namespace {

// Counts requests for the button sound. The other calls do nothing, so a count of 0 says that no
// button sound was asked for, not that there was silence.
struct ClickSpy : engine::Object, IMenuAudio {
    int clicks = 0;
    void PlayBtnAudio() override { ++clicks; }
    void PlayCoinAudio() override {}
    void PlayLvlUpAudio() override {}
    void IsPaused(bool) override {}
};

class Dialogs : public ::testing::Test {
protected:
    Dialogs() {
        manager = &t.Create("PanelManager").AddComponent<PanelManager>();
        engine::GameObject& canvas = t.Create("PanelCanvas");
        canvas.AddComponent<engine::Canvas>();
        engine::RectTransform& rect = canvas.AddComponent<engine::RectTransform>();
        // The panel is set while the component is being added. rect is a local reference, but the
        // component behind it belongs to the canvas object, so the stored address stays good after
        // this constructor ends.
        creator = &canvas.AddComponent<DialogBoxCreator>([&](DialogBoxCreator& c) { c.panel = &rect; });
        t.runtime.Provide<IMenuAudio>(sound);
    }

    // Only the close button varies. The callback appends rather than overwrites, so several
    // dialogs in one test share results, in the order in which they end.
    DialogBox* TwoButtons(bool showClose) {
        return creator->CreateNewDialogBox(PhraseBuilder("Dialog_QuittingGame"), PhraseBuilder("Dialog_LetsPlay"),
                                           PhraseBuilder("Dialog_IWillComeBack"), showClose,
                                           [this](ButtonClickType r) { results.push_back(r); });
    }
    // The trace runs on through the whole test, so this list grows with each closed dialog and the
    // newest result is at the back. Calling back() on it needs at least one dialog_closed event.
    std::vector<std::string> TracedResults() const {
        std::vector<std::string> found;
        for (const auto& line : t.Events("dialog_closed")) found.push_back(line["result"]);
        return found;
    }

    test::TestRuntime t;
    ClickSpy sound;
    // Both point at components on objects made through t; the fixture does not delete them.
    PanelManager* manager = nullptr;
    DialogBoxCreator* creator = nullptr;
    std::vector<ButtonClickType> results;
};

TEST_F(Dialogs, EachWayOfEndingReportsItsResultAndOnlyMainButtonsClick) {
    enum class End { Button1, Button2, CloseButton, BackKey };
    struct Case {
        const char* name;
        bool showClose;
        End end;
        ButtonClickType result;
        int clicks;
    };
    // The back key answers like the close button when there is one, and like the first button when
    // there is none: CLOSE with showClose true, ACCEPT with it false. Either way it is silent, so
    // an ACCEPT from the back key expects 0 clicks where the first button expects 1.
    const Case cases[] = {
        {"first button", true, End::Button1, ButtonClickType::ACCEPT, 1},
        {"second button", false, End::Button2, ButtonClickType::ACCEPT2, 1},
        {"close button", true, End::CloseButton, ButtonClickType::CLOSE, 0},
        {"back key with a close button", true, End::BackKey, ButtonClickType::CLOSE, 0},
        {"back key without a close button", false, End::BackKey, ButtonClickType::ACCEPT, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture. Without this reset the second case would find two results
        // where it expects one.
        results.clear();
        sound.clicks = 0;
        // A Ref and not a plain pointer, because the last check of the loop looks at the box after
        // it has been destroyed.
        engine::Ref<DialogBox> box = TwoButtons(c.showClose);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->CloseBtn->Host().ActiveSelf(), c.showClose);
        EXPECT_EQ(manager->GetLastPanel(), box.Get());
        EXPECT_TRUE(box->IsOpen());

        switch (c.end) {
            case End::Button1: box->Button1->Click(); break;
            case End::Button2: box->Button2->Click(); break;
            case End::CloseButton: box->CloseBtn->Click(); break;
            // The back key is played by removing the top panel, which the check above has shown to
            // be this box.
            case End::BackKey: manager->RemoveLastPanel(); break;
        }
        EXPECT_EQ(results, std::vector<ButtonClickType>{c.result});
        EXPECT_EQ(sound.clicks, c.clicks);
        EXPECT_EQ(TracedResults().back(), ButtonClickTypeName(c.result));
        // The box stops being open and leaves the stack at once, though its object lives on until
        // the delay has passed.
        EXPECT_FALSE(box->IsOpen());
        EXPECT_EQ(manager->GetLastPanel(), nullptr);

        // A late second tap while it closes changes nothing; then the dialog goes away.
        box->Button1->Click();
        EXPECT_EQ(results.size(), 1u);
        // The extra 0.05 s carries the clock past the delay, so the check does not hang on the
        // exact frame in which it ends.
        t.StepSeconds(DialogBox::DESTROY_DELAY + 0.05);
        EXPECT_FALSE(box) << "removed after its close animation";
    }
}

TEST_F(Dialogs, OpeningIsTracedWithItsPhraseKeysAndFillsTheTexts) {
    DialogBox* box = creator->CreateNewDialogBox(PhraseBuilder("Dialog_CollectCoinsAmount", {25}), PhraseBuilder("Claim"), false, nullptr);
    auto opened = t.Events("dialog_opened");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]["headline"], "Dialog_CollectCoinsAmount");
    // The trace carries phrase keys, not translated words, so these checks do not depend on a
    // language. A one-button form lists one key.
    EXPECT_EQ(opened[0]["buttons"], nlohmann::json::array({"Claim"}));
    EXPECT_EQ(opened[0]["close"], false);

    EXPECT_EQ(box->headlineText->key, "Dialog_CollectCoinsAmount");
    // The amount goes in as the number 25 and is kept as the text "25".
    EXPECT_EQ(box->headlineText->args, std::vector<std::string>{"25"});
    EXPECT_EQ(box->Button1->Host().GetComponentInChildren<engine::LocalizedText>(true)->key, "Claim");
    EXPECT_FALSE(box->Button2->Host().ActiveSelf()) << "one-button forms leave the second button hidden";
    EXPECT_FALSE(box->icon->Host().ActiveSelf());

    // Without a callback every button just closes.
    box->Button1->Click();
    EXPECT_FALSE(box->IsOpen());
    // The result is traced even when nobody listens for it through a callback.
    EXPECT_EQ(TracedResults(), std::vector<std::string>{"ACCEPT"});
}

TEST_F(Dialogs, PictureFormsShowTheirPicture) {
    // The type of the picture picks the form: a path ends up in icon->sprite, a texture in
    // icon->texture.
    DialogBox* sprite = creator->CreateNewDialogBox(PhraseBuilder("Dialog_YouEarned"), std::string("art/ui/coin.svg"),
                                                    PhraseBuilder("Claim"), true, nullptr);
    EXPECT_TRUE(sprite->icon->Host().ActiveSelf());
    EXPECT_EQ(sprite->icon->sprite, "art/ui/coin.svg");

    // Two by two pixels at four bytes each make the 16 bytes given here.
    auto photo = engine::Texture::FromPixels({2, 2, std::vector<std::uint8_t>(16, 255)});
    DialogBox* texture = creator->CreateNewDialogBox(PhraseBuilder("Dialog_PhotoSavedToGallery"), photo, PhraseBuilder("OK"),
                                                     PhraseBuilder("Dialog_Buy"), false, nullptr);
    EXPECT_EQ(texture->icon->texture, photo);
    EXPECT_TRUE(texture->Button2->Host().ActiveSelf());
}

TEST_F(Dialogs, StackedDialogsCloseOneAtATime) {
    engine::Ref<DialogBox> first = TwoButtons(true);
    engine::Ref<DialogBox> second = TwoButtons(false);
    EXPECT_EQ(manager->OpenedPanels().size(), 2u);

    manager->RemoveLastPanel();
    // The second dialog has no close button, so the back key answers ACCEPT for it. A single entry
    // shows that the first dialog was not answered along with it.
    EXPECT_EQ(results, std::vector<ButtonClickType>{ButtonClickType::ACCEPT});
    EXPECT_FALSE(second->IsOpen());
    EXPECT_TRUE(first->IsOpen());
    EXPECT_EQ(manager->GetLastPanel(), first.Get());
    // Long enough for the closed dialog to be removed; the one below must outlive it.
    t.StepSeconds(0.5);
    EXPECT_FALSE(second);
    // first is dereferenced next, so a null one has to stop the test here.
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->IsOpen());
}

TEST_F(Dialogs, ATapOnAButtonAnswersAndATapBesideTheCardDoesNothing) {
    // A big button under the dialog, standing for anything the scene shows.
    engine::GameObject& under = t.Scene().CreateObject("Under", &creator->Host());
    under.AddComponent<engine::RectTransform>().Stretch();
    under.AddComponent<engine::Image>();
    int underClicks = 0;
    under.AddComponent<engine::Button>().onClick.Subscribe([&] { ++underClicks; });
    engine::Ref<DialogBox> box = TwoButtons(true);
    t.Step(30);  // opened and laid out
    // Press and release go into separate frames, so each is handled by a step of its own.
    auto tap = [&](glm::vec2 p) {
        t.platform.Push({.kind = engine::PlatformEvent::Kind::PointerDown, .position = p});
        t.Step();
        t.platform.Push({.kind = engine::PlatformEvent::Kind::PointerUp, .position = p});
        t.Step();
    };
    tap({20.0f, 20.0f});
    EXPECT_TRUE(results.empty()) << "the backdrop holds the touch, the dialog waits";
    EXPECT_EQ(underClicks, 0);
    EXPECT_TRUE(box->IsOpen());

    // The point is read from the button's laid-out rectangle, so the layout frames above must have
    // run before this.
    tap(box->Button2->Host().GetComponent<engine::RectTransform>()->ScreenRect().Center());
    EXPECT_EQ(results, std::vector<ButtonClickType>{ButtonClickType::ACCEPT2});
    EXPECT_EQ(sound.clicks, 1);
}

TEST_F(Dialogs, ANewDialogCoversAPanelOpenedBeforeIt) {
    // The dialog layer and a panel side by side on one canvas, the panel opened last.
    engine::GameObject& canvas = t.Create("Canvas");
    engine::GameObject& layer = t.Scene().CreateObject("Dialogs", &canvas);
    auto& layerRect = layer.AddComponent<engine::RectTransform>();
    engine::GameObject& shop = t.Scene().CreateObject("Shop", &canvas);
    // Moves the creator from the fixture's canvas to this layer; dialogs made from here on use it.
    creator->panel = &layerRect;
    // The starting order: the layer is at 0 and the shop at 1, so the shop would be drawn last.
    ASSERT_EQ(shop.transform.SiblingIndex(), 1);

    creator->CreateNewDialogBox(PhraseBuilder("Dialog_NotEnoughCoins"), PhraseBuilder("OK"), false, nullptr);
    // Opening the dialog has moved its layer from 0 to 1, the last place of the two.
    EXPECT_EQ(layer.transform.SiblingIndex(), 1) << "drawn over the panel";
}

TEST_F(Dialogs, ACallbackThatOpensTheNextDialogFindsTheOldOneGone) {
    // Empty until the callback runs, so a callback that was never called is not mistaken for one
    // that saw a stack of 0.
    std::optional<std::size_t> stackSeenByCallback;
    DialogBox* next = nullptr;
    creator->CreateNewDialogBox(PhraseBuilder("Dialog_NotEnoughCoins"), PhraseBuilder("Dialog_GetMoreCoins"), true,
                                [&](ButtonClickType) {
                                    // The size is read before the next dialog opens; afterwards
                                    // the new one would be counted too.
                                    stackSeenByCallback = manager->OpenedPanels().size();
                                    next = creator->CreateNewDialogBox(PhraseBuilder("Dialog_WatchAndWinCoins"), PhraseBuilder("WatchVideo"),
                                                                       true, nullptr);
                                })
        ->Button1->Click();
    EXPECT_EQ(stackSeenByCallback, 0u);
    // The new dialog alone is on the stack, so closing the old one did not take its successor
    // away.
    EXPECT_EQ(manager->OpenedPanels(), std::vector<IGenericPanelControl*>{next});
}

}  // namespace
