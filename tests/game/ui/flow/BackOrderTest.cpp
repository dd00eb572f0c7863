/*
 * Checks in the running game that the back key deals with the topmost thing first. The first test
 * goes through a table of panels, opens each over the brushing scene and presses back while a
 * rating request could start. The second opens the parental gate during start-up, so that the gift
 * dialog arrives beneath it, and follows two presses through the event trace and the wallet
 * balance.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/storage/WalletStore.h"
#include "game/ads/screens/AdScreens.h"
#include "game/economy/showcase/BaseItemCollection.h"
#include "game/economy/showcase/VirtualItemShowcase.h"
#include "game/foundation/providers/IAdScreens.h"
#include "game/foundation/providers/IRateUs.h"
#include "game/progress/LevelLadderPanel.h"
#include "game/ui/dialogs/DialogBoxCreator.h"
#include "game/ui/flow/WholeGame.h"
#include "game/ui/gate/ParentalGate.h"
#include "game/ui/flow/RateUsSpy.h"

namespace {

using test::RateUsSpy;

// The canvas is looked up by name and used unchecked, so the gate must already have been created
// when this is called.
ParentalGate& Gate(engine::Runtime& runtime) {
    return *runtime.GetScenes().Find("ParentalGateCanvas")->GetComponent<ParentalGate>();
}

// Counts over the whole run, including dialogs closed since, so it tells how often a dialog was
// opened and not whether it is open now.
int OpenedDialogs(const test::TestRuntime& t, const std::string& headline) {
    int n = 0;
    for (const auto& line : t.Events("dialog_opened")) n += line["headline"] == headline;
    return n;
}

struct OnTop {
    const char* name;
    std::function<void(test::WholeGame&)> open;
    std::function<bool(test::WholeGame&)> isOpen;
    /// The break card lets nothing close it before its countdown is over.
    bool backClosesIt;
};

// Takes the first in the scene's object order, as the showcase test needs some collection and not
// a particular one. The result is null when the scene has none.
BaseItemCollection* FirstCollection(const engine::Scene& scene) {
    for (const auto& object : scene.Objects())
        if (auto* collection = object->GetComponent<BaseItemCollection>()) return collection;
    return nullptr;
}

// The runtime knows the ad screens only by their interface. The downcast reaches the card itself
// and needs AdScreens to be the provider in place.
BreakCard& TheBreakCard(engine::Runtime& runtime) { return *dynamic_cast<AdScreens*>(runtime.Get<IAdScreens>())->breakCard; }

// In each row, open and isOpen must speak of the same thing, since the test first asserts that it
// opened. The dialog row looks only at the top of the stack, so a dialog covered by another panel
// would count as closed.
const OnTop ON_TOP[] = {
    {"the parental gate", [](test::WholeGame& g) { Gate(g.t.runtime).Ask(GateDestination::Quit(), [] {}); },
     [](test::WholeGame& g) { return Gate(g.t.runtime).IsOpen(); }, true},
    {"a dialog",
     [](test::WholeGame&) {
         DialogBoxCreator::Instance()->CreateNewDialogBox(PhraseBuilder("Dialog_SelectBrush"), PhraseBuilder("OK"), true, nullptr);
     },
     [](test::WholeGame&) { return dynamic_cast<DialogBox*>(PanelManager::Instance()->GetLastPanel()) != nullptr; }, true},
    {"the level ladder", [](test::WholeGame&) { LevelLadderPanel::Instance()->ShowStatusPanel(false); },
     [](test::WholeGame&) { return LevelLadderPanel::Instance()->IsOpen(); }, true},
    {"the item showcase",
     [](test::WholeGame& g) { VirtualItemShowcase::Instance()->ShowcaseCollection(FirstCollection(g.t.Scene()), false); },
     [](test::WholeGame&) { return VirtualItemShowcase::Instance()->IsOpen(); }, true},
    {"the break card", [](test::WholeGame& g) { TheBreakCard(g.t.runtime).Show([] {}); },
     [](test::WholeGame& g) { return TheBreakCard(g.t.runtime).IsOpen(); }, false},
};

// In brushing chosen from the activities panel, with a rating request that could start: the
// back key takes away what is on top, never opens the rating request over it, and never
// shows the activities panel while something else is open.
TEST(BackOrder, TheBackKeyTakesAwayWhatIsOnTopAndTheRatingRequestWaitsForTheBareScene) {
    for (const OnTop& row : ON_TOP) {
        SCOPED_TRACE(row.name);
        // Every row gets a fresh game, so a panel left open or a rating already asked for cannot
        // affect the next row.
        test::WholeGame game;
        ActivitiesManagerPanel* activities = ActivitiesManagerPanel::Instance();
        // The activity is started from this panel on purpose: that makes it the panel a back press
        // could return to, which must not happen while something else is on top.
        activities->OpenPanel();
        game.TapRow("Care", "Brushing");
        ASSERT_EQ(game.Scene(), "Brushing");
        RateUsSpy rateUs;
        rateUs.canStart = true;
        // The spy is provided once the brushing scene is up, so it is the one in force when back
        // is pressed.
        game.t.runtime.Provide<IRateUs>(rateUs);
        row.open(game);
        game.t.Step(10);
        ASSERT_TRUE(row.isOpen(game));

        game.PressBack();
        EXPECT_EQ(rateUs.started, 0) << "no rating request over it";
        // For the gate the flag is true, so it must now be closed; for the break card it is false,
        // so it must still be open.
        EXPECT_EQ(row.isOpen(game), !row.backClosesIt);
        EXPECT_FALSE(activities->IsOpen()) << "the panel the activity came from waits";
        EXPECT_EQ(game.Scene(), "Brushing");
        // The break card is still up, so the scene is not bare and the second press would not test
        // what it is meant to.
        if (!row.backClosesIt) continue;
        game.PressBack();
        EXPECT_EQ(rateUs.started, 1) << "over the bare scene it may ask";
    }
}

// A parent opened the gate while the game was starting; the first-run gift came up after it,
// under it. The back key cancels the gate and leaves the gift waiting, unaccepted.
TEST(BackOrder, AGateOpenedBeforeTheFirstRunGiftGoesFirstAndTheGiftWaits) {
    test::TestRuntime t;
    game::InstallGame(t.runtime, {});
    // Steps frame by frame and stops as soon as the gate exists, within at most 600 frames. Larger
    // steps could run past the short time before the start scene, which the next assertion guards.
    for (int i = 0; i < 600 && !t.runtime.GetScenes().Find("ParentalGateCanvas"); ++i) t.Step();
    ASSERT_NE(t.runtime.GetScenes().ActiveSceneName(), "Start");
    ParentalGate& gate = Gate(t.runtime);
    gate.Ask(GateDestination::Quit(), [] {});
    // Waits up to ten seconds for the start scene; the extra second after the loop gives the gift
    // time to open under the gate.
    for (int i = 0; i < 10 && t.runtime.GetScenes().ActiveSceneName() != "Start"; ++i) t.StepSeconds(1.0);
    t.StepSeconds(1.0);
    ASSERT_EQ(OpenedDialogs(t, "Dialog_InitialCoinsGiveaway"), 1);
    ASSERT_TRUE(gate.IsOpen());
    const engine::WalletStore& wallet = engine::WalletStore::For(t.runtime);
    // The balance is taken with the gift already open but not accepted, so any later change comes
    // from the back presses.
    const int before = wallet.Balance();

    auto back = [&] {
        t.platform.Push({.kind = engine::PlatformEvent::Kind::KeyDown, .key = engine::Key::Back});
        t.Step();
        t.platform.Push({.kind = engine::PlatformEvent::Kind::KeyUp, .key = engine::Key::Back});
        t.StepSeconds(1.0);
    };
    back();
    EXPECT_FALSE(gate.IsOpen());
    EXPECT_TRUE(t.Events("dialog_closed").empty()) << "the gift waits";
    EXPECT_EQ(wallet.Balance(), before);
    back();
    // The first press left the balance alone and the second adds the gift's 500 once, so
    // cancelling the gate neither loses the gift nor pays it early.
    EXPECT_EQ(wallet.Balance(), before + 500) << "then the back key takes it, like its only button";
}

}  // namespace
