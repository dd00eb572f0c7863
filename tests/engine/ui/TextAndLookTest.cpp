/*
 * Draws interface scenes into an off-screen target and checks them in two ways: by how often text
 * and pictures are rasterised, and by the colour of chosen pixels. The raster tests read a running
 * counter before the first frame, step the scene, and compare differences, because the counter is
 * shared by the whole process and never reset here. The look test builds a full screen of widgets,
 * saves it and samples points worked out from the layout. The last test joins both ways with hit
 * tests. In each of them nothing may be measured until frames have been stepped.
 */
#include <gtest/gtest.h>

#include "TempDir.h"
#include "UiTestScene.h"
#include "engine/i18n/Localization.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawnUnseen.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

// A scene with rendering switched on, so that frames produce an image that can be read back. At
// this screen size one canvas unit is one pixel, which lets the tests use layout numbers as screen
// points.
struct DrawingScene : test::UiTestScene {
    DrawingScene() : test::UiTestScene({1280, 720}, true) {}
    // Takes a point with y growing upwards, as the interface uses, and must be given one inside
    // the screen, since nothing is clamped. Each call reads the whole screen again, so it shows
    // the latest frame.
    glm::u8vec4 Pixel(glm::vec2 p) {
        const auto image = runtime.FindSystem<engine::RenderSystem>()->ReadScreen();
        // Image rows run from the top down, so y is turned over: on a 720 high image, p.y = 300
        // reads row 719 - 300 = 419.
        const int x = static_cast<int>(p.x), y = image->height - 1 - static_cast<int>(p.y);
        // Four bytes a pixel, rows packed without padding. The cast comes first so that the
        // product is worked out in the wide type.
        const std::size_t i = (static_cast<std::size_t>(y) * image->width + x) * 4;
        return {image->rgba[i], image->rgba[i + 1], image->rgba[i + 2], image->rgba[i + 3]};
    }
};

TEST(TextRaster, IsMadeAgainOnlyWhenTheTextOrItsSizeChanges) {
    DrawingScene ui;
    engine::GameObject& o = ui.Element(*ui.canvasObject, "Label", {0.5f, 0.5f}, {400, 80}, {0, 0}, false).Host();
    auto& text = o.AddComponent<engine::Text>([](engine::Text& t) { t.text = "Hello"; });
    // Taken after the label is added and before any frame, so the differences below count just
    // what the frames make.
    const auto before = engine::Text::RasterisationCount();
    ui.Step(3);
    EXPECT_EQ(engine::Text::RasterisationCount() - before, 1u);
    text.color = {1, 0, 0, 1};  // a tint, not a new raster
    // Scaling the object stretches the raster it has; the count below must stay at one.
    o.transform.LocalScale({0.9f, 0.9f, 1});
    ui.Step(2);
    EXPECT_EQ(engine::Text::RasterisationCount() - before, 1u);
    text.SetText("Hello!");
    ui.Step(2);
    EXPECT_EQ(engine::Text::RasterisationCount() - before, 2u);
    // Assigned straight to the field with no call to announce it, so the next frame has to notice
    // the new size by itself.
    text.fontSize = 60;
    ui.Step();
    EXPECT_EQ(engine::Text::RasterisationCount() - before, 3u);
}

// Bounds the cost of the size search from both sides: at least one raster, or nothing was drawn,
// and at most the number the row allows.
TEST(TextRaster, ShrinkToFitFindsTheLargestSizeThatFitsInAFewRasters) {
    struct Case {
        const char* what;
        std::string text;
        std::uint64_t maxRasters;
    };
    // Whole phrases of 37 characters are added until the length reaches 20000, which takes 541 of
    // them and gives 20017.
    std::string huge;
    while (huge.size() < 20000) huge += "a phrase far too long for any button ";
    // The middle row may try several sizes. The last may draw once, like the short one, so a text
    // that can't fit must not cost a raster for each size tried.
    const Case cases[] = {
        {"fits at once", "Hi", 1},
        {"a little too long", "Collect twenty five coins today", 8},
        {"twenty thousand characters", huge, 1},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        // A new scene for each row, so no label or raster from the row before takes part. The
        // counter does carry over, which is why it is read again inside the loop.
        DrawingScene ui;
        engine::GameObject& o = ui.Element(*ui.canvasObject, "Label", {0.5f, 0.5f}, {300, 100}, {0, 0}, false).Host();
        o.AddComponent<engine::Text>([&](engine::Text& t) {
            t.text = row.text;
            t.shrinkToFit = true;
        });
        const auto before = engine::Text::RasterisationCount();
        ui.Step(2);
        EXPECT_GE(engine::Text::RasterisationCount() - before, 1u);
        EXPECT_LE(engine::Text::RasterisationCount() - before, row.maxRasters);
    }
}

// A dialog's box settles a frame after it is made: a label drawn at its full size that still
// fits keeps its raster; one that no longer fits is made again, smaller.
TEST(TextRaster, ShrinkToFitKeepsAFullSizeRasterWhileItStillFitsTheBox) {
    DrawingScene ui;
    engine::RectTransform& box = ui.Element(*ui.canvasObject, "Label", {0.5f, 0.5f}, {600, 240}, {0, 0}, false);
    box.Host().AddComponent<engine::Text>([](engine::Text& t) {
        t.text = "Hooray! You finished level 1!";
        t.shrinkToFit = true;
    });
    const auto before = engine::Text::RasterisationCount();
    ui.Step(2);
    // Stops the test here if it fails, since the later counts mean nothing unless they start from
    // one full-size raster.
    ASSERT_EQ(engine::Text::RasterisationCount() - before, 1u);
    // The width stays at 600 through both changes, so the height alone decides whether the text
    // still fits.
    box.sizeDelta = {600, 120};
    ui.Step(2);
    EXPECT_EQ(engine::Text::RasterisationCount() - before, 1u) << "still fits at full size";
    box.sizeDelta = {600, 30};
    ui.Step(2);
    // Asks for more than one and not for exactly two, because finding the smaller size may itself
    // take several rasters.
    EXPECT_GT(engine::Text::RasterisationCount() - before, 1u) << "too low now: made again, smaller";
}

TEST(TextRaster, LocalizedTextShowsThePhraseAndFollowsItsArguments) {
    DrawingScene ui;
    auto* table = ui.runtime.Get<engine::Localization>();
    ASSERT_NE(table, nullptr);
    // Gives the table its own phrase, so the test does not depend on the wording of the game's
    // texts. {0} stands for the first entry of the list passed to SetParams.
    table->SetPhrase("Test_Coins", "Collect {0} coins");
    engine::GameObject& o = ui.Element(*ui.canvasObject, "Label", {0.5f, 0.5f}, {600, 80}, {0, 0}, false).Host();
    auto& text = o.AddComponent<engine::LocalizedText>();
    text.SetParams("Test_Coins", {"25"});
    // Read after SetParams, so the single raster counted below was made by the frames and not by
    // the call itself.
    const auto before = engine::Text::RasterisationCount();
    ui.Step(2);
    EXPECT_EQ(text.Translated(), "Collect 25 coins");
    EXPECT_EQ(engine::Text::RasterisationCount() - before, 1u);
    // Same key with another argument: the shown text differs, so one more raster is due.
    text.SetParams("Test_Coins", {"30"});
    ui.Step(2);
    EXPECT_EQ(text.Translated(), "Collect 30 coins");
    EXPECT_EQ(engine::Text::RasterisationCount() - before, 2u);
}

// The look of the widgets, drawn into the software target and saved for a person to open.
TEST(UiLook, DrawsWidgetsOverTheWorld) {
    DrawingScene ui;
    engine::Scene& scene = ui.runtime.GetScenes().ActiveScene();
    engine::GameObject& cam = scene.CreateObject("Camera");
    cam.Tag("MainCamera");
    cam.AddComponent<engine::Camera>();
    engine::GameObject& room = scene.CreateObject("Room");
    room.AddComponent<engine::SpriteRenderer>([](engine::SpriteRenderer& s) {
        s.sprite = "art/rooms/bedroom.svg";
        // 12.8 by 7.2 has the same 16:9 shape as the 1280x720 screen.
        s.size = {12.8f, 7.2f};
    });
    engine::GameObject& coin = scene.CreateObject("Coin");
    coin.transform.Position({-3.5f, -1.8f, 0});
    coin.transform.LocalEulerAngles({0, 0, 20});
    coin.AddComponent<engine::SpriteRenderer>([](engine::SpriteRenderer& s) {
        s.sprite = "art/ui/coin.svg";
        s.size = {1.4f, 1.4f};
        s.sortingOrder = 5;
    });

    // Centred on (640, 360), the panel covers x 330..950. The sample points further down are
    // worked out from these edges, so moving or resizing the panel means changing them too.
    engine::RectTransform& panel = ui.Element(*ui.canvasObject, "Panel", {0.5f, 0.5f}, {620, 440});
    auto* face = panel.Host().GetComponent<engine::Image>();
    face->color = {1.0f, 0.97f, 0.9f, 1.0f};
    face->cornerRadius = 36;
    face->outlineWidth = 6;
    face->outlineColor = {0.95f, 0.62f, 0.2f, 1};

    // Title and body hang from the panel's top edge at y 580: the title covers 480..560 and the
    // body 365..475, which keeps both clear of the bar and the buttons below.
    engine::RectTransform& title = ui.Element(panel.Host(), "Title", {0.5f, 1}, {560, 80}, {0, -20}, false);
    title.Host().AddComponent<engine::Text>([](engine::Text& t) {
        t.text = "Hello, Bimbly!";
        t.fontSize = 52;
        t.bold = true;
        t.color = {0.35f, 0.2f, 0.6f, 1};
        t.shadow = true;
    });
    engine::RectTransform& body = ui.Element(panel.Host(), "Body", {0.5f, 1}, {540, 110}, {0, -105}, false);
    body.Host().AddComponent<engine::Text>([](engine::Text& t) {
        t.text = "Tap the big buttons, slide the bar and scroll the stars.";
        t.fontSize = 30;
        t.color = {0.2f, 0.2f, 0.25f, 1};
    });

    // Builds a button on the panel's bottom edge: face, then a caption child stretched over it,
    // then the Button itself. It returns the Button so that the caller can change its state.
    auto makeButton = [&](const char* name, glm::vec2 offset, glm::vec4 colour, const char* label) -> engine::Button& {
        engine::RectTransform& b = ui.Element(panel.Host(), name, {0.5f, 0}, {220, 96}, offset);
        auto* img = b.Host().GetComponent<engine::Image>();
        img->color = colour;
        // Half of the 96 height, which makes the ends full half circles.
        img->cornerRadius = 48;
        engine::RectTransform& l = b.Host().CreateChild("Label").AddComponent<engine::RectTransform>();
        l.Stretch();
        l.Host().AddComponent<engine::Text>([&](engine::Text& t) {
            t.text = label;
            t.fontSize = 40;
            t.bold = true;
            t.outlineWidth = 3;
            // The face colour darkened to 60 % with its alpha kept: green {0.3, 0.75, 0.35} gives
            // an outline of {0.18, 0.45, 0.21}.
            t.outlineColor = colour * glm::vec4(0.6f, 0.6f, 0.6f, 1);
        });
        return b.Host().AddComponent<engine::Button>();
    };
    makeButton("Play", {-125, 70}, {0.3f, 0.75f, 0.35f, 1}, "Play");
    engine::Button& off = makeButton("Later", {125, 70}, {0.25f, 0.55f, 0.95f, 1}, "Later");
    // Switched off before the first frame, so the picture shows the greyed-out look that the blue
    // check below relies on.
    off.Interactable(false);

    engine::RectTransform& bar = ui.Element(panel.Host(), "Bar", {0.5f, 0}, {500, 34}, {0, 175});
    bar.Host().GetComponent<engine::Image>()->color = {0.85f, 0.82f, 0.78f, 1};
    bar.Host().GetComponent<engine::Image>()->cornerRadius = 17;
    // Fill and handle are made before the slider because it is handed their addresses, and they
    // have to stay alive as long as it uses them.
    engine::RectTransform& fill = bar.Host().CreateChild("Fill").AddComponent<engine::RectTransform>();
    fill.Stretch();
    fill.Host().AddComponent<engine::Image>([](engine::Image& i) {
        i.color = {1.0f, 0.55f, 0.25f, 1};
        i.cornerRadius = 17;
    });
    engine::RectTransform& handle = bar.Host().CreateChild("Handle").AddComponent<engine::RectTransform>(
        [](engine::RectTransform& r) { r.sizeDelta = {56, 20}; });
    handle.Host().AddComponent<engine::Image>([](engine::Image& i) {
        i.color = {1, 1, 1, 1};
        i.cornerRadius = 28;
        i.outlineWidth = 4;
        i.outlineColor = {1.0f, 0.55f, 0.25f, 1};
    });
    bar.Host().AddComponent<engine::Slider>([&](engine::Slider& s) {
        s.fillRect = &fill;
        s.handleRect = &handle;
        // Set after both rects are assigned. On the track from x 390 to 890 the value lies at x
        // 690, so the sample at x 440 falls well inside the fill.
        s.Value(0.6f);
    });

    // A radial timer in the corner and a scroll strip of stars along the bottom.
    engine::RectTransform& timer = ui.Element(*ui.canvasObject, "Timer", {1, 1}, {110, 110}, {-30, -30});
    // With the pivot in its top right corner, the offset of -30 leaves a 30 pixel margin: the
    // timer covers x 1140..1250 and y 580..690.
    timer.pivot = {1, 1};
    timer.Host().GetComponent<engine::Image>()->color = {1, 1, 1, 0.5f};
    timer.Host().GetComponent<engine::Image>()->cornerRadius = 55;
    engine::RectTransform& ring = timer.Host().CreateChild("Ring").AddComponent<engine::RectTransform>();
    ring.Stretch();
    ring.Host().AddComponent<engine::Image>([](engine::Image& i) {
        i.sprite = "art/ui/heart.svg";
        i.type = engine::Image::Type::Filled;
        i.fillMethod = engine::Image::FillMethod::Radial360;
        i.fillOrigin = engine::Image::ORIGIN360_TOP;
        // Seven tenths of the turn, 252 of 360 degrees, starting from the top.
        i.FillAmount(0.7f);
        i.preserveAspect = true;
    });

    engine::RectTransform& strip = ui.Element(*ui.canvasObject, "Strip", {0.5f, 0}, {900, 110}, {0, 20});
    strip.pivot = {0.5f, 0};
    strip.Host().GetComponent<engine::Image>()->color = {0, 0, 0, 0.25f};
    strip.Host().GetComponent<engine::Image>()->cornerRadius = 24;
    engine::RectTransform& content = strip.Host().CreateChild("Content").AddComponent<engine::RectTransform>(
        [](engine::RectTransform& r) { r.Place({0, 0.5f}, {1500, 110}); });
    // Stars 90 wide set 105 apart leave gaps of 15. The last one is placed at 60 + 105 * 13 =
    // 1425, far past the 900 wide strip, so there is something to scroll to.
    for (int i = 0; i < 14; ++i) {
        engine::RectTransform& star = ui.Element(content.Host(), "Star", {0, 0.5f}, {90, 90}, {60.0f + 105.0f * i, 0});
        star.Host().GetComponent<engine::Image>()->sprite = "art/ui/star.svg";
    }
    strip.Host().AddComponent<engine::ScrollRect>([&](engine::ScrollRect& s) {
        s.content = &content;
        // The content is exactly as high as the strip, so sideways is the one direction with any
        // travel.
        s.vertical = false;
    });

    // The screenshot and the pixel checks read what these frames drew, so all widgets must be set
    // up above this line.
    ui.Step(2);
    const test::TempDir shots("ui-look");
    ASSERT_TRUE(ui.platform.SaveScreenshot(shots / "ui_look.png"));

    // Spot checks: the panel's cream face, the green button, the greyed-out one, the orange fill.
    // The panel spans y 140..580; buttons and bar stand on their bottom edges (pivot = anchor).
    const glm::u8vec4 panelFace = ui.Pixel({640, 300});
    // The face colour comes to about 255 red and 247 green; the limits leave room for small
    // drawing differences. The point lies in the gap between the two buttons, which end at x 625
    // and begin at x 655.
    EXPECT_GT(panelFace.r, 230);
    EXPECT_GT(panelFace.g, 225);
    // The point (425, 258) is 20 pixels in from the left end of the button, at half its height,
    // which keeps it away from the caption in the middle. Undimmed green exceeds red by about 115.
    const glm::u8vec4 play = ui.Pixel({640 - 125 - 90, 140 + 70 + 48});
    EXPECT_GT(play.g, play.r + 60);
    // Mirrors the point above, 20 pixels in from the right end. At full strength blue would exceed
    // red by about 178, so a difference under 110 shows that the button was dimmed.
    const glm::u8vec4 later = ui.Pixel({640 + 125 + 90, 140 + 70 + 48});
    EXPECT_LT(later.b - later.r, 110);  // faded towards the panel
    // Half the height of the bar, 50 pixels from its left end. Blue is the telling channel: the
    // fill has about 64 and the bare bar about 199, while both pass the red check.
    const glm::u8vec4 fillPixel = ui.Pixel({640 - 200, 140 + 175 + 17});
    EXPECT_GT(fillPixel.r, 200);
    EXPECT_LT(fillPixel.b, 120);
}

}  // namespace

// A panel about to open is drawn unseen first, closed and faded as it is: its picture and its
// text are made, one a frame, while nothing of it shows and touches pass through it. Shown, it
// makes neither again.
TEST(DrawnUnseen, MakesAClosedPanelsPicturesAndTextsWhileNothingShowsOrIsTouched) {
    DrawingScene ui;
    // A see-through backdrop that catches touches, over it a closed, faded card.
    engine::RectTransform& panel = ui.Element(*ui.canvasObject, "Panel", {0.5f, 0.5f}, {1280, 720});
    // Fully transparent, yet still a raycast target. Without DrawnUnseen it would catch touches
    // over the whole screen.
    panel.Host().GetComponent<engine::Image>()->color = glm::vec4(0.0f);
    auto& unseen = panel.Host().AddComponent<engine::DrawnUnseen>();
    engine::GameObject& card = ui.Element(panel.Host(), "Card", {0.5f, 0.5f}, {400, 300}, {0, 0}, false).Host();
    // Closed in two ways at once, by a zero scale here and a zero alpha in the group below, as a
    // panel waiting for its opening animation might be.
    card.transform.LocalScale({0.0f, 0.0f, 1.0f});
    auto& fade = card.AddComponent<engine::CanvasGroup>([](engine::CanvasGroup& g) { g.alpha = 0.0f; });
    ui.Element(card, "Picture", {0.5f, 0.5f}, {200, 200}).Host().GetComponent<engine::Image>()->sprite = "art/ui/coin.svg";
    ui.Element(card, "Label", {0.5f, 0.0f}, {380, 60}, {0, 40}, false).Host().AddComponent<engine::Text>([](engine::Text& t) {
        t.text = "Collect 50 coins";
        t.shrinkToFit = true;
    });
    engine::TextureCache& textures = ui.runtime.FindSystem<engine::RenderSystem>()->Textures();
    engine::UiSystem& system = *ui.runtime.FindSystem<engine::UiSystem>();
    const glm::vec2 middle{640, 360};
    // Pictures are counted by the texture cache and texts by a counter of their own, so both are
    // read before the first frame and added together for the limit per frame.
    const auto picturesBefore = textures.RasterisationCount();
    const auto textsBefore = engine::Text::RasterisationCount();
    ui.Step();
    EXPECT_EQ(textures.RasterisationCount() - picturesBefore + engine::Text::RasterisationCount() - textsBefore,
              engine::DrawnUnseen::NEW_PER_FRAME)
        << "one at a time, however many are to be made";
    // Two more frames are enough for what the first one left: the card holds one picture and one
    // label.
    ui.Step(2);
    // The screen centre with the panel still unseen, kept to compare with later. The picture
    // covers y 260..460 there and the label 250..310, so it is the picture that changes this
    // pixel.
    const glm::u8vec4 empty = ui.Pixel(middle);
    const auto pictures = textures.RasterisationCount();
    const auto texts = engine::Text::RasterisationCount();
    EXPECT_GT(pictures, picturesBefore);
    EXPECT_GT(texts, textsBefore);
    EXPECT_EQ(system.Raycast(middle), nullptr) << "touches pass through an unseen panel";

    // Ends the unseen state, then opens and fades in the card by hand. All three are needed: a
    // zero scale or alpha left in place would keep the card hidden.
    unseen.Enabled(false);
    card.transform.LocalScale({1.0f, 1.0f, 1.0f});
    fade.alpha = 1.0f;
    ui.Step();
    EXPECT_NE(ui.Pixel(middle), empty) << "shown, the picture is there";
    EXPECT_NE(system.Raycast(middle), nullptr);
    // Both counters must stand still over the frame that shows the card, which proves that the
    // earlier work was reused.
    EXPECT_EQ(textures.RasterisationCount(), pictures) << "the picture was made at the size it shows at";
    EXPECT_EQ(engine::Text::RasterisationCount(), texts);
}
