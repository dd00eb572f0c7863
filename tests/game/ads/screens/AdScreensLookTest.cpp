/*
 * Draws the ad screens for real, once per offered language, and checks pixels and the number of
 * world draws. The fixture picks the language, installs the game and waits out the splash before
 * any test starts. The tests then open each screen over the room and save pictures along the way
 * if a folder is set. World draws have to drop to zero under the break card and the clip and
 * return once they close.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "TestRuntime.h"
#include "game/FirstRunGift.h"
#include "engine/i18n/Localization.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/promotions/MoreAppsPanel.h"
#include "game/ads/screens/AdScreens.h"
#include "game/boot/GameSetup.h"
#include "game/boot/SplashScene.h"
#include "game/OfferedLanguages.h"

namespace {

// Does nothing unless BIMBLY_SHOTS_DIR is set, so no check may depend on a picture having been
// written.
void Shot(test::TestRuntime& t, const std::string& name) {
    if (const char* dir = std::getenv("BIMBLY_SHOTS_DIR")) t.platform.SaveScreenshot(std::filesystem::path(dir) / name);
}

/// The drawn colour at a point of the screen given in 0..1 from the bottom left.
glm::ivec3 PixelAt(test::TestRuntime& t, glm::vec2 at) {
    const std::optional<engine::PixelImage> screen = t.runtime.FindSystem<engine::RenderSystem>()->ReadScreen();
    // Minus one lies outside the 0 to 255 of a real channel. If the screen could not be read both
    // times, the two colours would be equal and the comparison in the test would fail, not pass.
    if (!screen || screen->Empty()) return glm::ivec3(-1);
    const int x = static_cast<int>(at.x * static_cast<float>(screen->width - 1));
    // Rows count from the top while the point counts from the bottom, so y is turned over. At
    // height 101, at.y = 0.25 gives row 75. Using height - 1 keeps 0 and 1 inside the picture.
    const int y = static_cast<int>((1.0f - at.y) * static_cast<float>(screen->height - 1));
    // Four bytes per pixel, row after row; the alpha byte is not returned.
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(screen->width) + static_cast<std::size_t>(x)) * 4;
    return {screen->rgba[i], screen->rgba[i + 1], screen->rgba[i + 2]};
}

class AdScreensLook : public ::testing::TestWithParam<const char*> {
protected:
    static engine::RuntimeOptions Rendered() {
        engine::RuntimeOptions o = test::TestRuntime::DefaultOptions();
        o.render = true;
        return o;
    }
    void SetUp() override {
        for (const char* scene : {"Brushing", "Bathroom", "Dance", "MusicSchool"}) t.runtime.GetScenes().Register(scene, {[](engine::Scene&) {}, {}});
        // Set before InstallGame, so the game is installed with the language already chosen.
        engine::Localization::Find()->SetLanguage(GetParam());
        test::TakeTheFirstRunGift();
        game::InstallGame(t.runtime, {});
        t.StepSeconds(SplashScene::MIN_SECONDS + 0.5);
        screens = dynamic_cast<AdScreens*>(t.runtime.Get<IAdScreens>());
        ASSERT_NE(screens, nullptr);
    }
    std::string Name(const char* what) const { return std::string(what) + "_" + GetParam() + ".png"; }

    test::TestRuntime t{{.headless = true}, Rendered()};
    AdScreens* screens = nullptr;
};

TEST_P(AdScreensLook, TheBoyStandsInFrontOfTheBreakCardAndTheClip) {
    // A point on his tummy, left of the card's middle where he stands.
    constexpr glm::vec2 TUMMY{0.27f, 0.33f};
    engine::RenderSystem& render = *t.runtime.FindSystem<engine::RenderSystem>();
    const engine::UiSystem& ui = *t.runtime.FindSystem<engine::UiSystem>();
    const std::size_t canvasesInTheRoom = ui.Canvases().size();
    // Shows that the room is drawn to begin with; otherwise the zero expected under the card would
    // prove nothing.
    ASSERT_GT(render.LastWorldDrawCount(), 0);
    bool closed = false;
    screens->ShowBreakCard([&] { closed = true; });
    t.StepSeconds(1.0);
    EXPECT_EQ(render.LastWorldDrawCount(), 0) << "the room under the card is not drawn";
    const glm::ivec3 withBoy = PixelAt(t, TUMMY);
    Shot(t, Name("break_card"));
    // Only the stage is hidden while the card stays up, so a changed colour at this point comes
    // from the boy and not from the card.
    screens->breakCard->stage->SetActive(false);
    t.Step();
    EXPECT_NE(PixelAt(t, TUMMY), withBoy) << "he is drawn over the garden";
    screens->breakCard->stage->SetActive(true);
    t.StepSeconds(BreakCard::COUNTDOWN_SECONDS);
    Shot(t, Name("break_card_close"));
    screens->breakCard->Close();
    EXPECT_TRUE(closed);
    // The count belongs to the last drawn frame, so one more frame is needed before the room can
    // show up in it.
    t.Step();
    EXPECT_GT(render.LastWorldDrawCount(), 0) << "the room comes back with the card gone";
    EXPECT_EQ(ui.Canvases().size(), canvasesInTheRoom) << "and every canvas of it";

    screens->ShowRewardedClip([](bool) {});
    t.StepSeconds(RewardedClip::CLIP_SECONDS / 2);
    EXPECT_TRUE(screens->rewardedClip->IsOpen());
    Shot(t, Name("rewarded_clip_half"));
    EXPECT_EQ(render.LastWorldDrawCount(), 0);
    screens->rewardedClip->Close();
    t.Step();
    EXPECT_GT(render.LastWorldDrawCount(), 0);
}

TEST_P(AdScreensLook, HousePromotionAndMoreAppsShowTheGamesOwnPlaces) {
    Shot(t, Name("room_with_more_apps_button"));
    ASSERT_TRUE(screens->HousePromotionReady());
    screens->ShowHousePromotion([] {});
    t.StepSeconds(0.5);
    Shot(t, Name("house_promotion"));
    // Closed first, so that the more-apps picture is not taken with the promotion still open.
    screens->housePromotion->OnClose();
    MoreAppsPanel::Instance()->OpenMoreApps();
    t.StepSeconds(0.5);
    EXPECT_TRUE(MoreAppsPanel::Instance()->IsOpen());
    Shot(t, Name("more_apps"));
}

// One run per language. The language is also part of each picture's file name, so the runs do not
// overwrite one another.
INSTANTIATE_TEST_SUITE_P(Languages, AdScreensLook, ::testing::ValuesIn(test::OfferedLanguages()));

}  // namespace
