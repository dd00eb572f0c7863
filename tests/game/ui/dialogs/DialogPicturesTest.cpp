/*
 * Checks the pictures and icons that dialogs show. The first test plays the game over one save
 * folder, a first start and then a run 25 hours later, adds a bathroom dialog, and compares each
 * dialog seen with a table in the same order. Look takes the snapshot, and AcceptTheDialog or
 * PressBack moves on to the next dialog, so a snapshot must come before the step that closes its
 * dialog. The second test opens single dialogs with a present, a missing and an empty picture, and
 * checks the layout and the log.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "TestRuntime.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/TestClock.h"
#include "game/boot/GameSetup.h"
#include "game/scenes/brushing/BathroomFixture.h"
#include "game/ui/dialogs/DialogBox.h"
#include "game/ui/dialogs/DialogBoxCreator.h"
#include "game/ui/panels/PanelManager.h"

using namespace std::chrono_literals;

namespace {

/// What a child sees of the dialog in front: its headline, its picture, the icon on each button.
struct Seen {
    std::string headline;
    std::string picture;
    std::vector<std::string> icons;
    /// The picture the trace says the dialog opened with.
    std::string traced;
};

// Gives null when there is no panel manager, when the stack is empty or when the front panel is
// not a dialog, so callers have to test the result.
DialogBox* TopDialog() {
    PanelManager* panels = PanelManager::Instance();
    return panels ? dynamic_cast<DialogBox*>(panels->GetLastPanel()) : nullptr;
}

Seen Look(test::TestRuntime& t) {
    t.Step(2);  // the buttons take the icon of their words as the dialog is laid out
    Seen seen;
    DialogBox* box = TopDialog();
    // With no dialog in front the result stays empty, so the test fails on a readable comparison
    // of headlines instead of a null pointer.
    if (!box) return seen;
    seen.headline = box->headlineText->key;
    const auto opened = t.Events("dialog_opened");
    // Events cover the whole run so far, so the last one belongs to the dialog now in front.
    if (!opened.empty()) seen.traced = opened.back().value("picture", "");
    if (box->icon && box->icon->Host().ActiveSelf()) seen.picture = box->icon->sprite;
    for (engine::Button* button : {box->Button1.Get(), box->Button2.Get()}) {
        // A one-button dialog keeps its second button hidden or unset; skipping it makes the
        // length of icons equal the number of buttons a child can see.
        if (!button || !button->Host().ActiveSelf()) continue;
        engine::GameObject* icon = button->Host().FindChild("Icon");
        const auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr;
        // A visible button without an icon still adds an empty entry, so the missing icon shows up
        // as a mismatch at its own position.
        seen.icons.push_back(image ? image->sprite : "");
    }
    return seen;
}

void PressBack(test::TestRuntime& t) {
    // Down and up are pushed in separate steps, so the game sees the key held for a frame and then
    // released.
    t.platform.Push({.kind = engine::PlatformEvent::Kind::KeyDown, .key = engine::Key::Back});
    t.Step();
    t.platform.Push({.kind = engine::PlatformEvent::Kind::KeyUp, .key = engine::Key::Back});
    t.StepSeconds(0.5);
}

void AcceptTheDialog(test::TestRuntime& t) {
    // Button1 is the accepting button. Without a dialog nothing is clicked, but time still moves
    // on by a second.
    if (DialogBox* box = TopDialog()) box->Button1->Click();
    t.StepSeconds(1.0);
}

const UtcTime INSTALL = std::chrono::sys_days(std::chrono::year(2026) / 12 / 1) + 9h;

/// The whole game over one save, started at the time the test sets.
struct GameRun {
    GameRun(const std::filesystem::path& save, const UtcTime& now) : t({.headless = true}, Options(save)) {
        // The clock has to be in place before InstallGame, so that code reading the time while the
        // game starts already gets the test's time.
        t.runtime.Own<IClock>(std::make_unique<test::FixedClock>(now));
        game::InstallGame(t.runtime, {});
        t.StepSeconds(4.0);
    }
    static engine::RuntimeOptions Options(const std::filesystem::path& save) {
        engine::RuntimeOptions o = test::TestRuntime::DefaultOptions();
        // Only the data folder differs from the default options. Two runs given the same folder
        // share one save, which is how the second run knows of the first.
        o.dataDir = save;
        return o;
    }
    test::TestRuntime t;
};

/// The first start: the gift, then the quit question once it is taken.
std::vector<Seen> FirstStart(const std::filesystem::path& save, const UtcTime& now) {
    GameRun run(save, now);
    std::vector<Seen> seen{Look(run.t)};
    AcceptTheDialog(run.t);
    PressBack(run.t);
    seen.push_back(Look(run.t));
    AcceptTheDialog(run.t);  // "Let's play!"
    // Ends the run as a real quit would, before the runtime is destroyed and the next run starts
    // over the same folder.
    run.t.runtime.NotifyQuit();
    return seen;
}

}  // namespace

TEST(DialogPictures, TheDialogsAChildMeetsLeadWithAPictureAndTheirButtonsWithAnIcon) {
    test::TempDir save{"dialog-pictures"};
    UtcTime now = INSTALL;
    std::vector<Seen> seen = FirstStart(save, now);
    // Installation is at 9:00 UTC, so 25 hours later is 10:00 on the next day: a new calendar day
    // and also more than 24 hours on.
    now = INSTALL + 25h;
    {
        GameRun nextDay(save, now);
        seen.push_back(Look(nextDay.t));
        // Taking the daily bonus brings up the reminder dialog, which is the second snapshot of
        // this run.
        AcceptTheDialog(nextDay.t);
        seen.push_back(Look(nextDay.t));
    }
    {
        test::Bathroom bathroom;
        bathroom.brush->Hide();  // no brush in the cup: the tube asks for one
        bathroom.paste->OnClick();
        seen.push_back(Look(bathroom.t));
    }

    // Rows follow the order of the snapshots: two from the first start, two from the next day, one
    // from the bathroom. Icons are listed with Button1 first.
    const struct {
        const char* headline;
        std::vector<std::string> icons;
    } expected[] = {
        {"Dialog_InitialCoinsGiveaway", {"art/ui/coin.svg"}},
        {"Dialog_QuittingGame", {"art/ui/play.svg", "art/ui/bye.svg"}},
        {"Dialog_DailyBonusCoinsGiveaway", {"art/ui/coin.svg"}},
        {"Dialog_DontForgetDailyBonus", {"art/ui/ok.svg"}},
        {"Dialog_SelectBrushToContinue", {"art/ui/toothbrush.svg"}},
    };
    // This must stop the test on a mismatch, because the loop below uses one index for both lists.
    ASSERT_EQ(seen.size(), std::size(expected));
    const engine::Assets assets(BIMBLY_SOURCE_ASSETS);
    engine::TextureCache cache(assets);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(expected[i].headline);
        EXPECT_EQ(seen[i].headline, expected[i].headline);
        EXPECT_EQ(seen[i].icons, expected[i].icons);
        ASSERT_FALSE(seen[i].picture.empty()) << "no picture leads";
        EXPECT_EQ(seen[i].traced, seen[i].picture);
        // A matching name is not enough: the file must also load from the source assets, and
        // NaturalSize gives no value when it does not.
        for (const std::string& art : seen[i].icons) EXPECT_TRUE(cache.NaturalSize(art).has_value()) << art << " does not load";
        EXPECT_TRUE(cache.NaturalSize(seen[i].picture).has_value()) << seen[i].picture << " does not load";
    }
}

// A picture that is not there leaves no empty frame at the card's top: the headline rises into
// its room, and a missing file is named in the log.
TEST(DialogPictures, AMissingOrEmptyPictureLeavesNoEmptyFrame) {
    const struct {
        const char* name;
        std::string picture;
        bool shown, logged;
    } cases[] = {
        {"a picture that is there", "art/ui/bye.svg", true, false},
        {"a file that is missing", "art/ui/no_such_picture.svg", false, true},
        {"no picture given", "", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir{"dialog-picture-log"};
        const auto log = dir / "bimbly.log";
        // Only the console is made quieter, since one case is expected to log an error. The file
        // opened next must still receive it, as the check reads the file.
        engine::Log::SetConsoleLevel(engine::Log::Level::Error);
        engine::Log::OpenFile(log);
        test::TestRuntime t;
        t.Create("PanelManager").AddComponent<PanelManager>();
        engine::GameObject& canvas = t.Create("PanelCanvas");
        canvas.AddComponent<engine::Canvas>();
        engine::RectTransform& rect = canvas.AddComponent<engine::RectTransform>();
        DialogBoxCreator& dialogs = canvas.AddComponent<DialogBoxCreator>([&](DialogBoxCreator& d) { d.panel = &rect; });
        DialogBox* box = dialogs.CreateNewDialogBox(PhraseBuilder("Dialog_QuittingGame"), c.picture, PhraseBuilder("OK"), false, {});
        ASSERT_NE(box, nullptr);
        t.StepSeconds(0.5);
        // The file is closed before it is read, so that everything written has reached it. The
        // console level is shared by the whole process and is put back for the tests that follow.
        engine::Log::CloseFile();
        engine::Log::SetConsoleLevel(engine::Log::Level::Info);
        std::stringstream written;
        // When the log is empty this inserts nothing and sets the stream's fail bit, but str()
        // still returns an empty string, which is what the search needs.
        written << std::ifstream(log).rdbuf();

        EXPECT_EQ(box->icon->Host().ActiveSelf(), c.shown);
        const engine::Rect card = box->Host().FindChild("Card")->GetComponent<engine::RectTransform>()->ScreenRect();
        // The gap between the two top edges tells the layouts apart: a gap of 40 would mean the
        // headline has risen into the free room, one of 160 that the picture still holds its
        // place.
        const engine::Rect headline = box->headlineText->Host().GetComponent<engine::RectTransform>()->ScreenRect();
        // Screen y is up: without a picture the headline's box reaches near the card's top.
        EXPECT_EQ(card.max.y - headline.max.y < 100.0f, !c.shown) << card.max.y - headline.max.y;
        EXPECT_EQ(written.str().find("no_such_picture") != std::string::npos, c.logged) << written.str();
    }
}
