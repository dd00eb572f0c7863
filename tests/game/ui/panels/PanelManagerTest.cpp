/*
 * Checks how panels and their manager share a stack that decides which panel the back key closes,
 * which is drawn in front, whether the scene sound is paused and where the coin counter stands.
 * The fixture sets up a manager, a canvas for the panels and two spies provided as the sound and
 * coin services. Tests open and close small panels, then compare the stack, from bottom to top,
 * and the calls the spies recorded. Open or closed is a matter of scale here: one is open, zero is
 * closed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestRuntime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/providers/ICoinCounter.h"
#include "game/foundation/providers/ISceneAudio.h"
#include "game/ui/panels/BasePanel.h"
#include "game/ui/panels/ICoinPanelControl.h"
#include "game/ui/panels/PanelManager.h"
#include "game/ui/panels/ScalePanelControl.h"

namespace {

// The least a panel needs: it supplies the scale strategy and leaves the rest to BasePanel.
class PlainPanel : public BasePanel<PlainPanel> {
protected:
    void SetPanel() override { panelControl = std::make_unique<ScalePanelControl>(&Host()); }
};

// A panel that also names a place for the coin counter, which the manager asks for while this
// panel is on top.
class CoinPanel : public BasePanel<CoinPanel>, public ICoinPanelControl {
public:
    engine::Ref<engine::RectTransform> spot;
    engine::RectTransform* CoinTransform() const override { return spot.Get(); }

protected:
    void SetPanel() override { panelControl = std::make_unique<ScalePanelControl>(&Host()); }
};

struct CoinCounterSpy : engine::Object, ICoinCounter {
    // Null entries are kept too: a null place sends the counter back home.
    std::vector<engine::RectTransform*> shownAt;
    void Show(engine::RectTransform* rect) override { shownAt.push_back(rect); }
};

struct SoundSpy : engine::Object, ISceneAudio {
    std::vector<bool> calls;
    void IsPaused(bool paused) override { calls.push_back(paused); }
    bool IsPaused() const override { return Paused(); }
    // The last call decides; before any call the sound counts as playing.
    bool Paused() const { return !calls.empty() && calls.back(); }
};

class PanelStack : public ::testing::Test {
protected:
    PanelStack() {
        manager = &t.Create("PanelManager").AddComponent<PanelManager>();
        canvas = &t.Create("PanelCanvas");
        t.runtime.Provide<ISceneAudio>(sound);
        t.runtime.Provide<ICoinCounter>(coins);
    }

    PlainPanel& MakePanel(const std::string& name, bool open = false) {
        engine::GameObject& obj = t.Scene().CreateObject(name, canvas);
        // The scale is set before the panel is added, because a panel created at full scale is
        // taken as open and stacked right away.
        obj.transform.LocalScale(glm::vec3(open ? 1.0f : 0.0f));
        return obj.AddComponent<PlainPanel>();
    }
    std::vector<std::string> StackNames() const {
        std::vector<std::string> names;
        // The cast gives null for any other kind of panel, so call this only while the stack holds
        // nothing but PlainPanels.
        for (IGenericPanelControl* p : manager->OpenedPanels()) names.push_back(dynamic_cast<PlainPanel*>(p)->Host().Name());
        return names;
    }

    test::TestRuntime t;
    SoundSpy sound;
    CoinCounterSpy coins;
    PanelManager* manager = nullptr;
    engine::GameObject* canvas = nullptr;
};

TEST_F(PanelStack, ReopeningMovesAPanelToTheTopAndToTheFront) {
    PlainPanel& a = MakePanel("A");
    PlainPanel& b = MakePanel("B");
    MakePanel("C");
    a.OpenPanel();
    b.OpenPanel();
    a.OpenPanel();
    // The second opening moves A up instead of adding it twice, so B is left at the bottom.
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(manager->GetLastPanel(), &a);
    // The last of three places, so A is also drawn over C, which was never opened.
    EXPECT_EQ(a.HostTransform().SiblingIndex(), 2) << "drawn over its siblings";

    a.ClosePanel();
    EXPECT_FALSE(a.IsOpen());
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"B"}));
    // The back key closes from the top, one panel per press.
    manager->RemoveLastPanel();
    EXPECT_FALSE(b.IsOpen());
    EXPECT_TRUE(StackNames().empty());
    manager->RemoveLastPanel();  // empty stack: nothing to do
    EXPECT_EQ(manager->GetLastPanel(), nullptr);
}

// The top is what is drawn on top: a panel of a higher canvas layer stays over one opened after
// it on a lower layer (the parental gate over a dialog that came up under it), and the back key
// closes it first.
TEST_F(PanelStack, ThePanelOfTheHighestLayerIsOnTopWhateverOpenedLast) {
    engine::GameObject& gateCanvas = t.Create("GateCanvas");
    gateCanvas.AddComponent<engine::Canvas>().sortingOrder = 110;
    canvas->AddComponent<engine::Canvas>().sortingOrder = 20;
    PlainPanel& gate = t.Scene().CreateObject("Gate", &gateCanvas).AddComponent<PlainPanel>();
    gate.HostTransform().LocalScale(glm::vec3(0.0f));
    PlainPanel& dialog = MakePanel("Dialog");
    PlainPanel& shop = MakePanel("Shop");
    // Opened first on purpose: by order of opening alone the shop would be on top, but the gate's
    // layer of 110 beats 20.
    gate.OpenPanel();
    dialog.OpenPanel();
    shop.OpenPanel();
    EXPECT_EQ(manager->GetLastPanel(), &gate);
    manager->RemoveLastPanel();
    EXPECT_FALSE(gate.IsOpen());
    EXPECT_EQ(manager->GetLastPanel(), &shop) << "within a layer, the last opened";
}

TEST_F(PanelStack, AnyPanelPausesTheSceneSoundUntilNoSoundAffectingPanelIsOpen) {
    PlainPanel& quiet = MakePanel("Quiet");
    quiet.affectsSceneAudio = false;
    PlainPanel& loud = MakePanel("Loud");

    quiet.OpenPanel();
    EXPECT_TRUE(sound.Paused()) << "paused even by a panel that does not affect the sound";
    loud.OpenPanel();
    // The quiet panel is the one that closes, so the pause now rests on the loud panel alone.
    quiet.ClosePanel();
    EXPECT_TRUE(sound.Paused()) << "a sound-affecting panel is still open";
    loud.ClosePanel();
    EXPECT_FALSE(sound.Paused());

    // A quiet panel on its own pauses the sound as well, so closing it has to bring the sound
    // back.
    quiet.OpenPanel();
    quiet.ClosePanel();
    EXPECT_FALSE(sound.Paused());
}

TEST_F(PanelStack, APanelThatDoesNotMoveForwardIsNeverStacked) {
    PlainPanel& fixed = MakePanel("Fixed");
    fixed.moveForward = false;
    // A second sibling makes the check on the order mean something: brought to the front, the
    // first panel would be at 1 instead of 0.
    MakePanel("Other");
    fixed.OpenPanel();
    EXPECT_TRUE(fixed.IsOpen());
    EXPECT_TRUE(StackNames().empty());
    EXPECT_EQ(fixed.HostTransform().SiblingIndex(), 0) << "not brought to the front";
    manager->RemoveLastPanel();
    EXPECT_TRUE(fixed.IsOpen()) << "the back key does not reach it";
}

TEST_F(PanelStack, APanelSavedOpenIsStackedWhenCreatedAndDestroyedPanelsDropOut) {
    PlainPanel& a = MakePanel("A", /*open=*/true);
    PlainPanel& b = MakePanel("B");
    // A is stacked without a call to OpenPanel, while B, created at scale zero, is not.
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"A"}));
    b.OpenPanel();
    t.runtime.Destroy(b.Host());
    // The frame lets the destruction take effect; B was on top and never closed, yet the manager
    // must not hand it out any more.
    t.Step();
    EXPECT_EQ(manager->GetLastPanel(), &a);
    manager->RemoveLastPanel();
    EXPECT_FALSE(a.IsOpen());
}

TEST_F(PanelStack, TheCoinCounterFollowsTheTopCoinPanel) {
    engine::GameObject& shopObj = t.Scene().CreateObject("Shop", canvas);
    shopObj.transform.LocalScale(glm::vec3(0.0f));
    auto& spot = t.Scene().CreateObject("CoinSpot", &shopObj).AddComponent<engine::RectTransform>();
    CoinPanel& shop = shopObj.AddComponent<CoinPanel>([&](CoinPanel& p) { p.spot = &spot; });
    PlainPanel& dialog = MakePanel("Dialog");

    shop.OpenPanel();
    // Guards the back() calls below, which need at least one entry.
    ASSERT_FALSE(coins.shownAt.empty());
    EXPECT_EQ(coins.shownAt.back(), &spot);
    dialog.OpenPanel();
    dialog.ClosePanel();
    EXPECT_EQ(coins.shownAt.back(), &spot) << "back beside the coin panel once the dialog over it closes";
    shop.ClosePanel();
    EXPECT_EQ(coins.shownAt.back(), nullptr) << "home again";

    // A coin panel that is not stacked never takes the counter.
    shop.moveForward = false;
    // The number of calls is compared, not the last place, so that even a repeated null would be
    // noticed.
    const std::size_t before = coins.shownAt.size();
    shop.OpenPanel();
    EXPECT_EQ(coins.shownAt.size(), before);
}

// Drives the strategy directly, with no panel around it. At half scale it counts as not open, so
// ClosePanel leaves the 0.5 alone instead of setting it to zero, and OpenPanel still opens it.
TEST_F(PanelStack, ScaleStrategyIgnoresACloseWhenAlreadyClosed) {
    engine::GameObject& obj = t.Create("Half");
    obj.transform.LocalScale(glm::vec3(0.5f));
    ScalePanelControl control(&obj);
    EXPECT_FALSE(control.IsOpen());
    control.ClosePanel();
    EXPECT_EQ(obj.transform.LocalScale(), glm::vec3(0.5f));
    control.OpenPanel();
    EXPECT_TRUE(control.IsOpen());
}

TEST_F(PanelStack, OpeningAndClosingIsTraced) {
    PlainPanel& a = MakePanel("Shop");
    a.OpenPanel();
    a.ClosePanel();
    // Asserted, not just expected, as the next line reads the first element.
    ASSERT_EQ(t.Events("panel_opened").size(), 1u);
    EXPECT_EQ(t.Events("panel_opened")[0]["name"], "Shop");
    ASSERT_EQ(t.Events("panel_closed").size(), 1u);
    EXPECT_EQ(t.Events("panel_closed")[0]["name"], "Shop");
}

}  // namespace
