/*
 * Plays the reward paths of the game inside the test process: taps go in through a headless
 * platform, frames are stepped by hand, and the results are read from live panels, the trace and
 * the wallet. GameRun owns one running game and gathers its trace from the start, so a test can
 * note the balance, act, and compare the credits that followed. LaterAd can stand in for the ad
 * manager when a test wants to decide when a video is ready. Ending a GameRun quits the game,
 * after which the same folder can be opened again to see what was saved.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "TempDir.h"
#include "e2e/ProgramRun.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/setup/EngineSetup.h"
#include "engine/storage/Database.h"
#include "engine/storage/WalletStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/boot/GameSetup.h"
#include "game/economy/rewards/CoinsButton.h"
#include "game/economy/rewards/DispenserPanel.h"
#include "game/economy/rewards/ExternalURLReward.h"
#include "game/economy/rewards/PurchasePanel.h"
#include "game/foundation/providers/IInterstitials.h"
#include "game/scenes/home/StartScene.h"
#include "game/ui/dialogs/DialogBox.h"
#include "game/ui/gate/ParentalGate.h"
#include "game/ui/panels/PanelManager.h"
#include "game/GateAnswer.h"

using e2e::ProgramRun;

namespace {

/// Where the magic lamp stands on the window sill, as a part of the screen from the bottom left.
constexpr glm::vec2 LAMP_ON_SCREEN{0.22f, 0.61f};

/// An ad manager whose ad closes a few frames after it was asked for.
struct LaterAd : engine::Component, IInterstitials {
    // The test raises this itself, which is how it decides when the lamp may appear.
    engine::Event<bool> ready;
    std::function<void()> pending;
    int framesLeft = 0;
    engine::Event<bool>& AdReady() override { return ready; }
    void ShowAd(std::function<void()> onComplete, bool) override {
        pending = std::move(onComplete);
        // Counted in updates, not in time: 30 of them are half a second at 60 frames a second, so
        // a caller never gets its answer inside ShowAd.
        framesLeft = 30;
    }

protected:
    void OnCreate() override { GetRuntime().Provide<IInterstitials>(*this); }
    void OnUpdate() override {
        // The countdown moves only while a callback waits. The exchange empties pending before the
        // call, so a callback that asks for another ad stores a new one that is not wiped
        // afterwards.
        if (pending && --framesLeft == 0) std::exchange(pending, nullptr)();
    }
};

/// The whole game on the library, its save on disk, touched through the headless screen.
struct GameRun {
    // Declared before runtime, which is given its address: members are built in this order and
    // destroyed in reverse, so the platform outlives the runtime.
    engine::HeadlessPlatform platform;
    engine::Runtime runtime;
    std::vector<nlohmann::json> trace;
    // Null unless the run was made with ads; the object in the persistent scene holds the
    // component, this only points to it.
    LaterAd* ads = nullptr;

    // Static because it is called while the members are still being built. The save lands directly
    // in dir, as dir/save.db.
    static engine::RuntimeOptions Options(const std::filesystem::path& dir) {
        engine::RuntimeOptions options;
        options.dataDir = dir;
        options.assetDir = BIMBLY_SOURCE_ASSETS;
        options.render = false;
        return options;
    }
    // The listener goes in before the engine and the game are installed, so the trace holds their
    // first lines too; Credits(0, 0) counts on that. The two seconds at the end are 120 frames for
    // the start scene to come up.
    GameRun(const std::filesystem::path& dir, bool withAds) : runtime(Options(dir), &platform) {
        runtime.GetTrace().Listen([this](const nlohmann::json& line) { trace.push_back(line); });
        engine::EngineSetup setup;
        setup.headless = true;
        engine::InstallEngineSystems(runtime, setup);
        game::InstallGame(runtime, game::GameConfig{.startScene = StartScene::NAME});
        if (withAds) ads = &runtime.GetScenes().PersistentScene().CreateObject("Ads").AddComponent<LaterAd>();
        Seconds(2.0);
    }
    // The quit is reported here, before the members are destroyed, so trace can still take the
    // lines it causes.
    ~GameRun() { runtime.NotifyQuit(); }

    void Seconds(double seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame, so a product just under a whole
        // number loses none: 0.1 s gives 6 frames, 0.5 s gives 30.
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) runtime.Frame(platform.NextFrameDelta());
    }
    // Press and release are 6 frames apart, and 6 more run after the release, so the game has
    // handled the tap when this returns. A tap therefore takes 0.2 s of game time.
    void Tap(glm::vec2 pixels) {
        platform.Push({.kind = engine::PlatformEvent::Kind::PointerDown, .position = pixels});
        Seconds(0.1);
        platform.Push({.kind = engine::PlatformEvent::Kind::PointerUp, .position = pixels});
        Seconds(0.1);
    }
    void Tap(engine::Component& widget) { Tap(widget.Host().GetComponent<engine::RectTransform>()->ScreenRect().Center()); }
    // Takes a fraction from the bottom left: on a 1280x720 screen the lamp's 0.22, 0.61 would be
    // pixel 281.6, 439.2.
    void TapScreen(glm::vec2 part) { Tap(part * glm::vec2(runtime.ScreenSize())); }
    // Null when the last panel is of another kind, so callers check it before use.
    DialogBox* TopDialog() const { return dynamic_cast<DialogBox*>(PanelManager::Instance()->GetLastPanel()); }
    /// Answers whatever the home room greets the child with (a gift of the day, say).
    void AnswerGreetings() {
        // The top dialog is asked for again after each answer, so several greetings in a row are
        // all answered. One that has ended but is still the last panel stops the loop instead of
        // being tapped again.
        for (DialogBox* dialog = TopDialog(); dialog && !dialog->Ended(); dialog = TopDialog()) {
            Tap(*dialog->Button1);
            Seconds(0.5);
        }
    }
    /// The balance changes the trace reported from line `from` of the "coins" lines on.
    std::vector<int> Credits(std::size_t from, int balanceBefore) const {
        std::vector<int> credits;
        const auto lines = Events("coins");
        for (std::size_t i = from; i < lines.size(); ++i) {
            // Each line carries a balance, not a change, so the previous balance is taken off.
            // Starting from 500, lines of 530 and 490 give 30 and -40. The caller must note `from`
            // and balanceBefore at the same moment.
            credits.push_back(lines[i]["balance"].get<int>() - balanceBefore);
            balanceBefore = lines[i]["balance"];
        }
        return credits;
    }
    std::vector<nlohmann::json> Events(const std::string& name) const { return ProgramRun::Events(trace, name); }
    int Balance() { return engine::WalletStore::For(runtime).Balance(); }
};

// The lamp shows once a video can be played; the child taps it, watches, picks a card and
// claims it. Every credit is a "coins" line of the trace, and they add up to the saved balance.
TEST(RewardsE2E, TheLampsVideoLeadsToTheDispenserAndItsCoinsAreSaved) {
    const test::TempDir dir("e2e-rewards");
    int saved = 0;
    {
        // The inner scope ends the game before the save is opened a second time below.
        GameRun run(dir, true);
        run.AnswerGreetings();
        // Noted after the greetings, so a gift is not mistaken for a reward.
        const std::size_t coinLinesBefore = run.Events("coins").size();
        const int before = run.Balance();
        run.ads->ready.Raise(true);
        run.Seconds(0.5);
        run.TapScreen(LAMP_ON_SCREEN);
        DialogBox* offer = run.TopDialog();
        ASSERT_NE(offer, nullptr) << "the lamp's offer";
        run.Tap(*offer->Button1);
        // LaterAd closes after half a second, so one second covers the ad and the opening of the
        // dispenser.
        run.Seconds(1.0);
        DispenserPanel* dispenser = DispenserPanel::Instance();
        ASSERT_TRUE(dispenser && dispenser->IsOpen());
        EXPECT_EQ(run.Events("coins").size(), coinLinesBefore) << "nothing is paid for the video itself";

        DispenserButton& card = *dispenser->buttons[3];
        run.Tap(*card.btn);
        run.Seconds(4.0);
        DialogBox* claim = run.TopDialog();
        ASSERT_NE(claim, nullptr) << "the claim dialog";
        run.Tap(*claim->Button1);
        // The counter climbs to the new balance over this time; comparing it with the wallet
        // earlier could catch it halfway.
        run.Seconds(CoinsButton::Instance()->transitionTime);
        const auto picked = run.Events("dispenser_picked");
        ASSERT_EQ(picked.size(), 1u);
        EXPECT_EQ(picked[0]["value"], card.value);
        EXPECT_EQ(run.Credits(coinLinesBefore, before), (std::vector<int>{card.value}));
        EXPECT_EQ(run.Balance(), before + card.value);
        EXPECT_EQ(CoinsButton::Instance()->CurrentCoins(), run.Balance()) << "the counter has counted up";
        EXPECT_FALSE(dispenser->IsOpen());
        std::map<std::string, int> sounds;
        // A clip that was never played reads as 0 from the map, so the checks below fail with a
        // count.
        for (const auto& line : run.Events("sound_played")) ++sounds[line["clip"].get<std::string>()];
        EXPECT_EQ(sounds["card_flip"], 4) << "one per card turned";
        EXPECT_EQ(sounds["prize"], 1);
        EXPECT_GE(sounds["coin"], 1) << "the coin flying into the counter";
        // Every credit of the run, gifts included, is a line: together they make the balance.
        const std::vector<int> all = run.Credits(0, 0);
        // The steps start from 0 and each begins where the last one ended, so their sum is the
        // balance on the last coins line: 500 then 530 gives 500 + 30.
        int sum = 0;
        for (int credit : all) sum += credit;
        EXPECT_EQ(sum, run.Balance());
        saved = run.Balance();
    }
    auto database = engine::Database::Open(dir / "save.db");
    EXPECT_EQ(engine::WalletStore(*database, nullptr).Balance(), saved);
}

// From the coin counter to the link task: a grown-up opens the page, the child comes back and
// claims; after a restart the task shows as done.
TEST(RewardsE2E, ALinkTaskPaysOnceAndIsDoneAfterARestart) {
    const test::TempDir dir("e2e-link");
    int paid = 0;
    {
        GameRun run(dir, false);
        run.AnswerGreetings();
        const std::size_t coinLinesBefore = run.Events("coins").size();
        const int before = run.Balance();
        run.Tap(*CoinsButton::Instance()->coinButton->Host().GetComponent<engine::Button>());
        PurchasePanel* panel = PurchasePanel::Instance();
        ASSERT_TRUE(panel && panel->IsOpen());
        ExternalURLReward* link = panel->Host().GetComponentInChildren<ExternalURLReward>();
        ASSERT_NE(link, nullptr);
        run.Tap(*link->button);
        ParentalGate* gate = link->gate.Get();
        ASSERT_TRUE(gate && gate->IsAsking());
        // The gate's keys are pressed through Tap, so the answer takes the same way as a touch.
        test::AnswerGate(*gate, true, [&](engine::Button& key) { run.Tap(key); });
        // Leaves and returns twice. The second return must bring no further credit, and a dialog
        // that is absent or already ended is not tapped.
        for (int visit = 0; visit < 2; ++visit) {
            run.platform.Push({.kind = engine::PlatformEvent::Kind::Paused});
            run.Seconds(0.2);
            run.platform.Push({.kind = engine::PlatformEvent::Kind::Resumed});
            run.Seconds(0.5);
            if (DialogBox* claim = run.TopDialog(); claim && !claim->Ended()) run.Tap(*claim->Button1);
        }
        EXPECT_EQ(run.Credits(coinLinesBefore, before), (std::vector<int>{link->coins})) << "paid once for two returns";
        paid = run.Balance();
    }
    // Same folder as the first run, which has quit by now, so this one starts from its save.
    GameRun again(dir, false);
    again.AnswerGreetings();
    // At least, not exactly: a greeting in the second run may add coins of its own.
    EXPECT_GE(again.Balance(), paid);
    PurchasePanel::Instance()->OpenPanel();
    ExternalURLReward* link = PurchasePanel::Instance()->Host().GetComponentInChildren<ExternalURLReward>();
    ASSERT_NE(link, nullptr);
    EXPECT_FALSE(link->IsActive());
    EXPECT_TRUE(link->claimed->ActiveSelf());
}

// The game's own ad manager and screens: once a video can be played the lamp shows; the child
// taps it, the boy's clip plays to its end, and only then does the dispenser open and pay.
TEST(RewardsE2E, TheLampPlaysTheBoysClipAndItsCoinsComeOnlyAfterTheClipHasClosed) {
    const test::TempDir dir("e2e-lamp-clip");
    GameRun run(dir, false);
    run.AnswerGreetings();
    run.Seconds(10.0);
    const std::size_t coinLinesBefore = run.Events("coins").size();
    const int before = run.Balance();
    run.TapScreen(LAMP_ON_SCREEN);
    DialogBox* offer = run.TopDialog();
    ASSERT_NE(offer, nullptr) << "the lamp shows once a video is ready, and offers it";
    run.Tap(*offer->Button1);
    run.Seconds(6.0);
    DispenserPanel* dispenser = DispenserPanel::Instance();
    ASSERT_NE(dispenser, nullptr);
    EXPECT_FALSE(dispenser->IsOpen()) << "not while the clip plays";
    // The clip has to end in this stretch: the dispenser was closed about 6 s after the tap on the
    // offer and must be open about 14 s after it.
    run.Seconds(8.0);
    ASSERT_TRUE(dispenser->IsOpen()) << "after the clip";
    EXPECT_EQ(run.Events("coins").size(), coinLinesBefore) << "nothing is paid for the clip itself";
    DispenserButton& card = *dispenser->buttons[0];
    run.Tap(*card.btn);
    run.Seconds(4.0);
    DialogBox* claim = run.TopDialog();
    ASSERT_NE(claim, nullptr) << "the claim dialog";
    run.Tap(*claim->Button1);
    run.Seconds(1.0);
    EXPECT_EQ(run.Credits(coinLinesBefore, before), (std::vector<int>{card.value}));

    std::vector<std::string> screens;
    // Screen and result are joined into one string, so a single comparison checks the names, the
    // outcomes and their order.
    for (const auto& line : run.Events("ad_screen")) screens.push_back(line["screen"].get<std::string>() + ":" + line["result"].get<std::string>());
    EXPECT_EQ(screens, (std::vector<std::string>{"rewarded_clip:shown", "rewarded_clip:watched"}));
    const auto requests = run.Events("ad_request");
    // Without this, a run with no requests would pass the loop below without checking anything.
    ASSERT_FALSE(requests.empty());
    for (const auto& request : requests) EXPECT_EQ(request["child_directed"], true) << request.dump();
    int sum = 0;
    for (int credit : run.Credits(0, 0)) sum += credit;
    EXPECT_EQ(sum, run.Balance()) << "every credit of the run is a coins line";
}

}  // namespace
