/*
 * Renders the coin counter, the coins panel and the dispenser in the home scene, once for each
 * offered language, and measures what was drawn. Setup provides the ads before installing the game
 * and gives the scene time to start. The test then walks through the panels one after another,
 * checking that texts fit their boxes and that the counter is inside the screen.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "TestRuntime.h"
#include "game/FirstRunGift.h"
#include "engine/storage/WalletStore.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "game/boot/GameSetup.h"
#include "game/economy/rewards/CoinsButton.h"
#include "game/economy/rewards/DispenserPanel.h"
#include "game/economy/rewards/PurchasePanel.h"
#include "game/foundation/providers/IInterstitials.h"
#include "game/scenes/home/StartScene.h"
#include "game/OfferedLanguages.h"

namespace {

// Offers ads but shows none: the finish action is dropped, so this fake suits only tests that do
// not watch a video.
struct AdsAvailable : engine::Object, IInterstitials {
    engine::Event<bool> ready;
    engine::Event<bool>& AdReady() override { return ready; }
    void ShowAd(std::function<void()>, bool) override {}
};

// The coin panels drawn over the home room in each language: every phrase fits its box and
// the counter stays inside the screen. BIMBLY_SHOTS_DIR keeps the pictures.
struct RewardsLook : ::testing::TestWithParam<const char*> {
    static engine::RuntimeOptions Rendered() {
        engine::RuntimeOptions o = test::TestRuntime::DefaultOptions();
        o.render = true;
        return o;
    }
    // GoogleTest sets the parameter before it builds the fixture, so GetParam can already be used
    // in a member initializer.
    test::TestRuntime t{{.headless = true, .lang = GetParam()}, Rendered()};
    AdsAvailable ads;

    void SetUp() override {
        t.runtime.Provide<IInterstitials>(ads);
        test::TakeTheFirstRunGift();
        game::InstallGame(t.runtime, {.startScene = StartScene::NAME});
        t.StepSeconds(1.5);
    }
    void Shot(const std::string& name) {
        if (const char* dir = std::getenv("BIMBLY_SHOTS_DIR"))
            t.platform.SaveScreenshot(std::filesystem::path(dir) / (name + "_" + GetParam() + ".png"));
    }
    void ExpectTextsFit(engine::GameObject& root) {
        // Two frames, so that the sizes read below belong to the panel as it now stands.
        t.Step(2);
        int checked = 0;
        for (engine::LocalizedText* text : root.GetComponentsInChildren<engine::LocalizedText>()) {
            const auto* box = text->Host().GetComponent<engine::RectTransform>();
            // Texts without a box or with nothing drawn have no size to compare.
            if (!box || text->ShownSize() == glm::vec2(0.0f)) continue;
            ++checked;
            SCOPED_TRACE(text->key);
            // The box is measured on the screen and the text before scaling, so the box is divided
            // by the scale: 300 wide at a scale of 1.5 leaves room for 200. The extra 1 below
            // allows for rounding.
            const glm::vec2 room = box->ScreenRect().Size() / text->LastScale();
            EXPECT_LE(text->ShownSize().x, room.x + 1.0f);
            EXPECT_LE(text->ShownSize().y, room.y + 1.0f);
        }
        // Without this a panel that drew no text would pass.
        EXPECT_GT(checked, 0);
    }
    void ExpectOnScreen(const engine::RectTransform& rect) {
        const engine::Rect r = rect.ScreenRect();
        const glm::vec2 screen = t.runtime.ScreenSize();
        EXPECT_GE(r.min.x, 0.0f);
        EXPECT_GE(r.min.y, 0.0f);
        EXPECT_LE(r.max.x, screen.x);
        EXPECT_LE(r.max.y, screen.y);
    }
};

TEST_P(RewardsLook, TheCoinsPanelTheCountingCounterAndTheDispenser) {
    ads.ready.Raise(true);
    CoinsButton* counter = CoinsButton::Instance();
    ASSERT_NE(counter, nullptr);
    engine::WalletStore::For(t.runtime).AddFunds(480);
    t.StepSeconds(0.6);
    ExpectOnScreen(*counter->coinButton);
    EXPECT_NE(counter->CurrentCoins(), 480) << "still counting";
    Shot("coin_counter");

    PurchasePanel* coins = PurchasePanel::Instance();
    ASSERT_NE(coins, nullptr);
    coins->OpenPanel();
    ExpectTextsFit(coins->Host());
    // Checked again because opening the panel moves the counter to the panel's own spot.
    ExpectOnScreen(*counter->coinButton);
    Shot("coins_panel");
    coins->Close();

    DispenserPanel* dispenser = DispenserPanel::Instance();
    ASSERT_NE(dispenser, nullptr);
    dispenser->OpenPanel();
    ExpectTextsFit(dispenser->Host());
    Shot("dispenser_dealt");
    dispenser->buttons[1]->btn->Click();
    // The last card turns 2.0 s after the pick and the claim dialog follows at about 3.75 s, so
    // 3.2 s shows all four cards with no dialog over them.
    t.StepSeconds(3.2);
    ExpectTextsFit(dispenser->Host());
    Shot("dispenser_revealed");
}

INSTANTIATE_TEST_SUITE_P(Languages, RewardsLook, ::testing::ValuesIn(test::OfferedLanguages()));

}  // namespace
