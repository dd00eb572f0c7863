/*
 * Follows the game's own promotions from their JSON file to the tap on a picture. The first test
 * loads hand-written files from a temporary asset folder and compares the kept entries with the
 * log. The fixture tests install the whole game, reach the promotion through AdScreens and read or
 * replace its promoData directly. A scene link opens inside the game, a store id goes through the
 * parental gate first, and the callback counter shows that whoever waits is called back once. The
 * last test covers the more-apps button and its row.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "TestRuntime.h"
#include "game/FirstRunGift.h"
#include "engine/core/Log.h"
#include "engine/services/RecordingAddressOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "game/ads/promotions/InternalAdManager.h"
#include "game/ads/promotions/MoreAppsPanel.h"
#include "game/ads/screens/AdScreens.h"
#include "game/boot/GameSetup.h"
#include "game/foundation/providers/IMoreApps.h"
#include "game/ui/gate/ParentalGate.h"
#include "game/GateAnswer.h"

namespace {

// Each case gets its own folder, runtime and log file, so neither entries nor log lines carry over
// from one case to the next.
TEST(HousePromotionFile, EntriesThatCannotBeShownAreLeftOutWithALogLine) {
    const std::string dance = R"({"marketUrlPath": "scene:Dance", "panelSpritePath": "InternalAd/a.svg"})";
    const std::string store = R"({"marketUrlPath": "com.example.puzzles", "panelSpritePath": "InternalAd/a.svg"})";
    struct Case {
        const char* name;
        std::string file;  // empty: no file at all
        std::size_t kept;
        const char* logged;  // empty: nothing left out
    };
    const Case cases[] = {
        {"a sound file", R"({"promoJsonDatas": [)" + dance + "," + store + "]}", 2, ""},
        {"no file", "", 0, "cannot be read"},
        {"cut short", R"({"promoJsonDatas": [)" + dance, 0, "not an object"},
        {"a scene the game does not have", R"({"promoJsonDatas": [{"marketUrlPath": "scene:Nowhere", "panelSpritePath": "InternalAd/a.svg"}, )" + dance + "]}", 1,
         "'scene:Nowhere' names a scene the game does not have"},
        {"a missing picture", R"({"promoJsonDatas": [{"marketUrlPath": "scene:Dance", "panelSpritePath": "InternalAd/gone.svg"}]})", 0, "has no picture"},
        {"a picture outside the game", R"({"promoJsonDatas": [{"marketUrlPath": "scene:Dance", "panelSpritePath": "../a.svg"}]})", 0, "has no picture"},
        {"a link that is neither", R"({"promoJsonDatas": [{"marketUrlPath": "https://example.org", "panelSpritePath": "InternalAd/a.svg"}]})", 0,
         "is neither a scene nor a store id"},
        {"an entry of the wrong kind", R"({"promoJsonDatas": [42, )" + dance + "]}", 1, "entry 0 is not an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir folder("promotions");
        // The only picture in the folder. Entries that point to gone.svg or ../a.svg therefore
        // have none and are dropped.
        folder.Write("InternalAd/a.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)");
        if (!c.file.empty()) folder.Write(InternalAdManager::DEFAULT_JSON_PATH, c.file);
        const std::filesystem::path log = folder.Path() / "bimbly.log";
        // Opened before the manager is added, because the entries are read and rejected while the
        // component is being created. The file is closed again before the test reads it.
        engine::Log::OpenFile(log);
        engine::RuntimeOptions options = test::TestRuntime::DefaultOptions();
        options.assetDir = folder.Path();
        test::TestRuntime t({.headless = true}, options);
        // Dance is the only scene registered here, which is why scene:Dance is kept and
        // scene:Nowhere is not. It has to be registered before the manager loads its file.
        t.runtime.GetScenes().Register("Dance", {[](engine::Scene&) {}, {}});
        InternalAdManager& manager = t.Create("Promotions").AddComponent<InternalAdManager>();
        engine::Log::CloseFile();
        EXPECT_EQ(manager.promoData.size(), c.kept);
        EXPECT_EQ(manager.IsReady(), c.kept > 0);
        std::stringstream written;
        written << std::ifstream(log).rdbuf();
        // A case with no expected text must not mention "left out" anywhere in the log. The other
        // cases only need their own phrase to appear.
        if (*c.logged) {
            EXPECT_NE(written.str().find(c.logged), std::string::npos) << written.str();
        } else {
            EXPECT_EQ(written.str().find("left out"), std::string::npos) << written.str();
        }
    }
}

/// The whole game with stand-ins for the scenes the shipped promotions lead to.
class HousePromotion : public ::testing::Test {
protected:
    void SetUp() override {
        // An entry whose scene is unknown is left out, so these empty scenes are registered before
        // the game is installed. Without them the shipped promotions would not all be kept.
        for (const char* scene : {"Brushing", "Bathroom", "Dance", "MusicSchool"}) t.runtime.GetScenes().Register(scene, {[](engine::Scene&) {}, {}});
        test::TakeTheFirstRunGift();
        game::InstallGame(t.runtime, {});
        t.StepSeconds(2.0);
        screens = dynamic_cast<AdScreens*>(t.runtime.Get<IAdScreens>());
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use screens
        // and manager without checking them again.
        ASSERT_NE(screens, nullptr);
        manager = screens->housePromotion.Get();
        ASSERT_NE(manager, nullptr);
    }
    // Looked up afresh on each call by child names, so Card and PromoPicture are names these tests
    // depend on.
    engine::Button& Picture() { return *manager->panelObject->FindChild("Card")->FindChild("PromoPicture")->GetComponent<engine::Button>(); }
    // Picks the analytics lines with this name out of the trace, in the order they were recorded,
    // so a test can count them as well as read them.
    std::vector<nlohmann::json> Analytics(const std::string& name) const {
        std::vector<nlohmann::json> found;
        for (const auto& line : t.Events("analytics"))
            if (line["name"] == name) found.push_back(line);
        return found;
    }

    test::TestRuntime t;
    AdScreens* screens = nullptr;
    InternalAdManager* manager = nullptr;
    int closed = 0;
};

TEST_F(HousePromotion, ATapOnAPlaceOfTheGameOpensItAndEndsThePromotionOnce) {
    ASSERT_EQ(manager->promoData.size(), 4u) << "every shipped promotion leads to a scene of the game";
    ASSERT_TRUE(screens->HousePromotionReady());
    screens->ShowHousePromotion([this] { ++closed; });
    ASSERT_TRUE(manager->IsOpen());
    // Copied before the tap, so the later checks do not depend on what currentElement or the list
    // hold by then.
    const std::string link = manager->promoData[static_cast<std::size_t>(manager->currentElement)].marketUrl;
    Picture().Click();
    EXPECT_FALSE(manager->IsOpen());
    EXPECT_EQ(closed, 1);
    t.StepSeconds(2.0);
    // Links carry the prefix and scene names do not: with Dance active the left side becomes
    // "scene:Dance".
    EXPECT_EQ("scene:" + t.runtime.GetScenes().ActiveSceneName(), link);
    const auto sent = Analytics("Market_Promo");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["parameter"], "Google");
    EXPECT_EQ(sent[0]["value"], link);
    // Checked a second time after the scene has loaded, since the load must not end the promotion
    // again.
    EXPECT_EQ(closed, 1);
}

TEST_F(HousePromotion, AStorePageOpensOnlyAfterAGrownUpAnswersTheGate) {
    // Replaces the address opener with one that records addresses. The static_cast holds because
    // the installed object is the one made on the next line.
    auto& opener = static_cast<engine::RecordingAddressOpener&>(
        engine::AddressOpener::Install(t.runtime, std::make_unique<engine::RecordingAddressOpener>()));
    // A single store entry replaces the shipped list, whose links all lead to scenes.
    manager->promoData = {{"com.example.puzzles", "InternalAd/dance.svg", ""}};
    screens->ShowHousePromotion([this] { ++closed; });
    for (int tap = 0; tap < 5; ++tap) Picture().Click();
    EXPECT_TRUE(opener.opened.empty()) << "a child's taps alone open nothing";
    EXPECT_TRUE(manager->gate->IsAsking());
    EXPECT_TRUE(manager->IsOpen()) << "the promotion waits behind the gate";
    EXPECT_TRUE(Analytics("Market_Promo").empty());
    // A wrong answer comes first. It must open nothing, and the promotion stays usable, as the
    // next tap brings the gate up again.
    test::AnswerGate(*manager->gate, false);
    EXPECT_TRUE(opener.opened.empty());

    Picture().Click();
    test::AnswerGate(*manager->gate);
    // The expected address goes through Accept as well, so the comparison uses the form in which
    // the opener takes addresses.
    const std::vector<std::string> expected{*engine::AddressOpener::Accept("market://details?id=com.example.puzzles")};
    EXPECT_EQ(opener.opened, expected);
    EXPECT_EQ(Analytics("Market_Promo").size(), 1u);
    manager->panelObject->FindChild("Card")->FindChild("CloseButton")->GetComponent<engine::Button>()->Click();
    // One call in total, after a wrong answer, a right answer and the close button.
    EXPECT_EQ(closed, 1);
}

TEST_F(HousePromotion, WithNothingToShowItIsNotReadyAndClosesAtOnce) {
    manager->promoData.clear();
    EXPECT_FALSE(screens->HousePromotionReady());
    screens->ShowHousePromotion([this] { ++closed; });
    // No time is stepped before this check, so the callback has to run inside ShowHousePromotion
    // itself. The second afterwards would catch a late repeat.
    EXPECT_EQ(closed, 1) << "whoever waits for it goes on at once";
    EXPECT_FALSE(manager->IsOpen());
    t.StepSeconds(1.0);
    EXPECT_EQ(closed, 1);
}

TEST_F(HousePromotion, TheMoreAppsButtonShowsEachPlaceInTurnAndTheRowOpensOnTheOneShown) {
    MoreAppsPanel* panel = MoreAppsPanel::Instance();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->marketUrls.size(), 4u);
    EXPECT_TRUE(panel->moreAppsImage->Host().ActiveInHierarchy());
    std::vector<std::string> icons;
    std::vector<double> changedAt;
    // Looks at the icon once per step for 13 seconds and notes each change with its time. The
    // first entry is simply the icon that was up when watching began.
    for (double until = t.runtime.GetTime().TimeSinceStart() + 13.0; t.runtime.GetTime().TimeSinceStart() < until;) {
        const std::string& icon = panel->moreAppsImage->sprite;
        if (icons.empty() || icons.back() != icon) {
            icons.push_back(icon);
            changedAt.push_back(t.runtime.GetTime().TimeSinceStart());
        }
        t.Step();
    }
    ASSERT_GE(icons.size(), 5u) << "all four places and the first again";
    const std::size_t last = icons.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        SCOPED_TRACE(i);
        // Counted back from the icon shown now: one place further each time, round to the first.
        const std::size_t index = (static_cast<std::size_t>(panel->imageIndex) + 4 * icons.size() - (last - i)) % 4;
        EXPECT_EQ(icons[i], panel->marketUrls[index]->promoId.icon);
        // changedAt[0] is the start of watching and not a change, so the first gap may be cut
        // short. From i = 2 on both ends are real changes, and the tolerance is 1.5 / 60 = 0.025
        // seconds.
        if (i >= 2) {
            EXPECT_NEAR(changedAt[i] - changedAt[i - 1], panel->timeToChange, 1.5 / 60.0);
        }
    }

    const int shown = panel->imageIndex;
    t.runtime.Get<IMoreApps>()->OpenMoreApps();
    ASSERT_TRUE(panel->IsOpen());
    engine::ScrollRect& row = *panel->scrollSnap->Host().GetComponent<engine::ScrollRect>();
    // Four places span positions 0 to 1 in three steps: index 0 gives 0, index 1 gives a third,
    // index 3 gives 1.
    EXPECT_FLOAT_EQ(row.HorizontalNormalizedPosition(), static_cast<float>(shown) / 3.0f) << "the row opens on the place just shown";
    t.Step();
    panel->marketUrls[static_cast<std::size_t>(shown)]->Host().GetComponent<engine::Button>()->Click();
    t.StepSeconds(2.0);
    EXPECT_EQ("scene:" + t.runtime.GetScenes().ActiveSceneName(), panel->marketUrls[static_cast<std::size_t>(shown)]->promoId.GetUrl());
    EXPECT_EQ(Analytics("Market_MoreApps").size(), 1u);
    EXPECT_FALSE(panel->IsOpen()) << "the row closes when its place loads";
}

}  // namespace
