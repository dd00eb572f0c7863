#include <gtest/gtest.h>

#include <glm/trigonometric.hpp>
#include <glm/vector_relational.hpp>
#include <cmath>
#include <functional>
#include <optional>

#include "../ui/UiTestScene.h"
#include "TempDir.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// A drawing runtime with a camera at the origin: 100 pixels a world unit at 1280x720.
struct WorldScene : test::UiTestScene {
    explicit WorldScene(const std::filesystem::path& assets = BIMBLY_SOURCE_ASSETS) : test::UiTestScene({1280, 720}, true, assets) {
        engine::GameObject& cam = runtime.GetScenes().ActiveScene().CreateObject("Camera");
        cam.Tag("MainCamera");
        // Opaque black, which the tests below expect wherever no sprite covers the screen.
        cam.AddComponent<engine::Camera>([](engine::Camera& c) { c.backgroundColor = {0, 0, 0, 1}; });
    }
    engine::RenderSystem& Render() { return *runtime.FindSystem<engine::RenderSystem>(); }
    // Takes y counted up from the bottom, as in the world, while the image's rows run down from
    // the top; with 720 rows, yUp 360 is row 359. Each call reads back the whole screen.
    glm::u8vec4 Pixel(int x, int yUp) {
        const auto image = Render().ReadScreen();
        const std::size_t i = (static_cast<std::size_t>(image->height - 1 - yUp) * image->width + x) * 4;
        return {image->rgba[i], image->rgba[i + 1], image->rgba[i + 2], image->rgba[i + 3]};
    }
    // Makes a 1x1 unit square, 100 pixels wide. Its texture is plain white, so `rgb`, which
    // carries alpha too, is the colour that reaches the screen before ambient light.
    engine::SpriteRenderer& Sprite(const char* name, glm::vec4 rgb, glm::vec3 at, int order = 0) {
        engine::GameObject& o = runtime.GetScenes().ActiveScene().CreateObject(name);
        o.transform.Position(at);
        return o.AddComponent<engine::SpriteRenderer>([&](engine::SpriteRenderer& s) {
            s.material.mainTexture = White();
            s.size = {1, 1};
            s.material.color = rgb;
            s.sortingOrder = order;
        });
    }
    static std::shared_ptr<engine::Texture> White() {
        // Two by two pixels of four bytes each make the 16 bytes.
        return engine::Texture::FromPixels({2, 2, std::vector<std::uint8_t>(16, 255)});
    }
};

TEST(SpriteRenderer, BoundsFollowRotationScaleAndParents) {
    test::UiTestScene scene;
    engine::GameObject& parent = scene.runtime.GetScenes().ActiveScene().CreateObject("Parent");
    parent.transform.LocalPosition({10, 0, 0});
    parent.transform.LocalScale({2, 1, 1});
    engine::GameObject& child = parent.CreateChild("Child");
    child.transform.LocalEulerAngles({0, 0, 90});
    auto& sprite = child.AddComponent<engine::SpriteRenderer>([](engine::SpriteRenderer& s) {
        s.size = {2, 1};
        s.pivot = {0.5f, 0.0f};
    });
    // Local box x -1..1, y 0..1; turned: x -1..0, y -1..1; stretched by 2 on x, moved by 10.
    const engine::Box b = sprite.Bounds();
    EXPECT_NEAR(b.Min().x, 8.0f, 1e-4f);
    EXPECT_NEAR(b.Max().x, 10.0f, 1e-4f);
    EXPECT_NEAR(b.Min().y, -1.0f, 1e-4f);
    EXPECT_NEAR(b.Max().y, 1.0f, 1e-4f);
}

TEST(SpriteRenderer, TakesItsSizeFromThePictureWhenNoneIsGiven) {
    WorldScene scene;
    auto& sprite = scene.runtime.GetScenes().ActiveScene().CreateObject("S").AddComponent<engine::SpriteRenderer>(
        [](engine::SpriteRenderer& s) { s.sprite = "art/ui/coin.svg"; });
    const auto natural = scene.Render().Textures().NaturalSize("art/ui/coin.svg");
    ASSERT_TRUE(natural.has_value());
    // No size was set, so the picture's pixels are divided by the default of 100 a unit.
    EXPECT_NEAR(sprite.LocalSize().x, natural->x / 100.0f, 1e-4f);
    sprite.pixelsPerUnit = 50.0f;
    // The new pixelsPerUnit counts without a frame in between, since Bounds works from the current
    // value.
    EXPECT_NEAR(sprite.Bounds().Size().y, natural->y / 50.0f, 1e-4f);
}

TEST(SpriteRenderer, DrawsBySortingOrderThenHierarchyTintedByAmbientLight) {
    WorldScene scene;
    scene.Sprite("Red", {1, 0, 0, 1}, {0, 0, 0}, 1);
    scene.Sprite("Blue", {0, 0, 1, 1}, {0.3f, 0, 0}, 0);  // drawn first despite coming later
    scene.Sprite("Green", {0, 1, 0, 1}, {-1.5f, 0, 0});
    scene.Sprite("Yellow", {1, 1, 0, 1}, {-1.2f, 0, 0});  // same order: later in the hierarchy wins
    scene.Step();
    // Red covers x 590 to 690 and Blue 620 to 720, so both reach pixel 640 and the higher order
    // wins; at 710 only Blue is left.
    EXPECT_EQ(scene.Pixel(640, 360), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(scene.Pixel(640 + 70, 360), glm::u8vec4(0, 0, 255, 255));
    // Green covers 440 to 540 and Yellow 470 to 570: they overlap at 480, while 450 is Green
    // alone.
    EXPECT_EQ(scene.Pixel(640 - 160, 360), glm::u8vec4(255, 255, 0, 255));
    EXPECT_EQ(scene.Pixel(640 - 190, 360), glm::u8vec4(0, 255, 0, 255));
    EXPECT_EQ(scene.Pixel(10, 10), glm::u8vec4(0, 0, 0, 255));  // background

    engine::RenderSettings::AmbientLight({0.5f, 0.5f, 0.5f, 1});
    scene.Step();
    // Half of 255 is 127.5, so the margin leaves room for rounding either way.
    EXPECT_NEAR(scene.Pixel(640, 360).r, 128, 2);
}

TEST(SpriteRenderer, TextureOffsetWrapsThePicture) {
    WorldScene scene;
    // Left half red, right half blue.
    std::vector<std::uint8_t> px{255, 0, 0, 255, 0, 0, 255, 255};
    auto& s = scene.Sprite("Strip", {1, 1, 1, 1}, {0, 0, 0});
    s.material.mainTexture = engine::Texture::FromPixels({2, 1, px});
    // Two units wide, the strip covers x 540 to 740, which puts 590 and 690 in the middle of its
    // two halves.
    s.size = {2, 1};
    scene.Step();
    EXPECT_EQ(scene.Pixel(640 - 50, 360).r, 255);
    // Half a picture along, the blue half moves to the left, and the red half comes back in on the
    // right only because the offset wraps.
    s.material.mainTextureOffset = {0.5f, 0.0f};
    scene.Step();
    EXPECT_EQ(scene.Pixel(640 - 50, 360).b, 255);
    EXPECT_EQ(scene.Pixel(640 + 50, 360).r, 255);
}

TEST(SpriteRenderer, AMissingPictureDrawsNothingAndLogsOnce) {
    WorldScene scene;
    auto& s = scene.runtime.GetScenes().ActiveScene().CreateObject("Ghost").AddComponent<engine::SpriteRenderer>(
        [](engine::SpriteRenderer& r) {
            r.sprite = "art/no/such_picture.svg";
            // With a size given, the sprite has an area over the screen's centre even without a
            // picture, so the black pixel below shows that nothing was drawn there.
            r.size = {3, 3};
        });
    testing::internal::CaptureStderr();
    scene.Step(5);
    const std::string log = testing::internal::GetCapturedStderr();
    std::size_t count = 0;
    // Counts the mentions of the file name over all five frames; a message for every frame would
    // give five.
    for (std::size_t at = log.find("such_picture"); at != std::string::npos; at = log.find("such_picture", at + 1)) ++count;
    EXPECT_EQ(count, 1u);
    EXPECT_EQ(scene.Pixel(640, 360), glm::u8vec4(0, 0, 0, 255));
    s.SpritePath("art/ui/coin.svg");  // swapping in real art draws it
    scene.Step();
    EXPECT_NE(scene.Pixel(640, 360), glm::u8vec4(0, 0, 0, 255));
}

// A 100x100 picture, white above and half-clear red below, in its own asset folder.
struct SquareArt {
    SquareArt() {
        dir.Write("art/square.svg",
                  R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                  R"(<rect width="100" height="50" fill="#fff"/><rect y="50" width="100" height="50" fill="#f00" opacity="0.5"/></svg>)");
    }
    const test::TempDir dir{"turned"};
};

/// The square drawn 2 units (200 pixels) large at the centre of the screen.
struct TurnedScene : SquareArt, WorldScene {
    TurnedScene() : WorldScene(dir) {}
    engine::SpriteRenderer& Square(float degrees, bool flipY = false) {
        engine::SpriteRenderer& s = Sprite("Square", {1, 1, 1, 1}, {0, 0, 0});
        // Sprite() set a white texture; it is removed so that the SVG named below is what gets
        // drawn.
        s.material.mainTexture = nullptr;
        s.sprite = "art/square.svg";
        s.size = {2, 2};
        s.flipY = flipY;
        s.HostTransform().LocalEulerAngles({0, 0, degrees});
        return s;
    }
};

// Turned, the software renderer alone leaves slanted edges hard: each pixel all in or all out.
// A turned picture keeps soft edges, and still stands where and how it is turned.
TEST(SpriteRenderer, TurnedPicturesKeepSoftEdgesAndTheirPlace) {
    struct Case {
        float degrees;
        bool flipY;
    };
    for (const Case c : {Case{30.0f, false}, Case{-50.0f, false}, Case{30.0f, true}, Case{200.0f, false}}) {
        SCOPED_TRACE(testing::Message() << c.degrees << " degrees, flipped " << c.flipY);
        TurnedScene scene;
        scene.Square(c.degrees, c.flipY);
        scene.Step();
        const float r = glm::radians(c.degrees);
        // The picture's own upward direction after the turn. At 30 degrees it is (-0.5, 0.87), so
        // 50 pixels along it from the centre is about pixel (615, 403).
        const glm::vec2 up{-std::sin(r), std::cos(r)};
        const auto at = [&](glm::vec2 offset) {
            const glm::vec2 p = glm::vec2(640, 360) + offset;
            return scene.Pixel(static_cast<int>(p.x), static_cast<int>(p.y));
        };
        // Red at half opacity over the black background comes to about 128.
        const glm::u8vec4 white{255, 255, 255, 255}, halfRed{128, 0, 0, 255};
        const auto near = [](glm::u8vec4 a, glm::u8vec4 b) { return glm::all(glm::lessThanEqual(glm::abs(glm::ivec4(a) - glm::ivec4(b)), glm::ivec4(2))); };
        // The square reaches 100 pixels from its centre, so 50 pixels up is the middle of its
        // upper half; flipping swaps the two colours.
        EXPECT_TRUE(near(at(up * 50.0f), c.flipY ? halfRed : white));
        EXPECT_TRUE(near(at(-up * 50.0f), c.flipY ? white : halfRed)) << "a see-through part survives the turn";
        EXPECT_EQ(at(up * 150.0f), glm::u8vec4(0, 0, 0, 255)) << "beyond the turned square";

        // Each row crossing the square's edge: the first lit pixel from the left is dimmer than
        // the picture a few pixels further in.
        const auto screen = scene.Render().ReadScreen();
        ASSERT_TRUE(screen.has_value());
        // Red alone tells lit from unlit, since white and half-clear red both contain it and the
        // background has none.
        const auto red = [&](int x, int yUp) { return screen->rgba[(static_cast<std::size_t>(719 - yUp) * 1280 + x) * 4]; };
        int rows = 0, soft = 0;
        for (int y = 360 - 60; y <= 360 + 60; ++y) {
            // Starts well outside: the corners are 100 * sqrt(2), about 141 pixels, from the
            // centre, so nothing is lit left of about x 499.
            for (int x = 400; x < 640; ++x) {
                const std::uint8_t p = red(x, y);
                if (p == 0) continue;
                ++rows;
                // Over the white part, a pixel three further in is 255 and the limit is 229; a
                // hard edge would be at full strength at once and not count as soft.
                if (p < red(x + 3, y) * 9 / 10) ++soft;
                // Only the first lit pixel of a row is judged.
                break;
            }
        }
        // Rows 300 to 420 make 121, and each must meet the square, as they lie within 60 pixels of
        // its centre and its sides are 100 away at any angle.
        EXPECT_EQ(rows, 121);
        EXPECT_GE(soft, rows * 2 / 3) << "hard edges leave hardly any row soft";
    }
}

// The turned raster is made once and reused while the picture barely moves; the turned ones
// kept stay within their memory however many angles the picture passes through.
TEST(SpriteRenderer, TurnedRastersAreReusedAndKeptWithinTheirMemory) {
    TurnedScene scene;
    engine::TextureCache& cache = scene.Render().Textures();
    engine::SpriteRenderer& square = scene.Square(10.0f);
    scene.Step();
    const std::uint64_t made = cache.RasterisationCount();
    square.HostTransform().LocalEulerAngles({0, 0, 10.1f});
    scene.Step(3);
    // A corner about 141 pixels from the centre moves only 0.25 pixels in a tenth of a degree.
    EXPECT_EQ(cache.RasterisationCount(), made) << "a tenth of a degree moves no corner a pixel";
    square.HostTransform().LocalEulerAngles({0, 0, 12.0f});
    scene.Step();
    // Two degrees move a corner by almost 5 pixels, which is worth exactly one new raster.
    EXPECT_EQ(cache.RasterisationCount(), made + 1);

    square.size = {6, 6};  // about 3 MB a raster
    for (int degrees = 0; degrees < 40; ++degrees) {
        square.HostTransform().LocalEulerAngles({0, 0, 15.0f + static_cast<float>(degrees)});
        scene.Step();
    }
    EXPECT_LE(cache.TurnedBytes(), engine::TextureCache::TURNED_BYTES);
    // The lower bound matters as well: a cache that dropped everything at each new angle would
    // meet the upper one.
    EXPECT_GT(cache.TurnedBytes(), engine::TextureCache::TURNED_BYTES / 2);
}

// A picture that keeps spinning is turned by the renderer as it goes (no new raster for every
// frame's angle); once it stops it gets its smooth raster again.
TEST(SpriteRenderer, ASpinningPictureMakesNoRasterPerFrameUntilItStops) {
    TurnedScene scene;
    engine::TextureCache& cache = scene.Render().Textures();
    engine::SpriteRenderer& square = scene.Square(0.0f);
    scene.Step();
    const std::uint64_t before = cache.RasterisationCount();
    // Three times the limit, so most of the run happens after the picture has counted as spinning.
    const int frames = engine::SpriteRenderer::SPINNING_FRAMES * 3;
    for (int frame = 1; frame <= frames; ++frame) {
        square.HostTransform().LocalEulerAngles({0, 0, 7.0f * static_cast<float>(frame)});
        scene.Step();
    }
    // Rasters may still be made until the spin is recognised, but not for the rest of the angles.
    EXPECT_LE(cache.RasterisationCount() - before, static_cast<std::uint64_t>(engine::SpriteRenderer::SPINNING_FRAMES + 1));
    const std::uint64_t spun = cache.RasterisationCount();
    square.HostTransform().LocalEulerAngles({0, 0, 33.0f});
    // Two frames are needed: the first still sees the angle change, the second sees it hold.
    scene.Step(2);
    EXPECT_EQ(cache.RasterisationCount(), spun + 1) << "standing still, it is drawn smooth again";
}

TEST(RenderSystem, SkipsDrawingWithoutARenderer) {
    engine::RuntimeOptions o = test::UiTestScene::Options(true);
    // The runtime gets no platform, so there is nothing to draw on; the frame must still run with
    // a sprite in the scene, and ReadScreen gives back an empty optional.
    engine::Runtime runtime(o, nullptr);
    engine::InstallEngineSystems(runtime, {.headless = true});
    runtime.GetScenes().ActiveScene().CreateObject("S").AddComponent<engine::SpriteRenderer>(
        [](engine::SpriteRenderer& r) { r.sprite = "art/ui/coin.svg"; });
    runtime.Frame(1.0 / 60.0);
    EXPECT_FALSE(runtime.FindSystem<engine::RenderSystem>()->ReadScreen().has_value());
}

// The world's still first pictures are kept drawn and reused: whatever changes among them, or
// moves over them, must show in the very next frame and in the frames that reuse them after.
TEST(RenderSystem, ReusesTheStillWorldOnlyWhileNothingInItChanges) {
    struct Case {
        const char* what;
        std::function<void(WorldScene&, engine::SpriteRenderer& front, engine::SpriteRenderer& mover)> change;
        glm::u8vec4 centre;
    };
    const Case cases[] = {
        {"nothing", [](WorldScene&, engine::SpriteRenderer&, engine::SpriteRenderer&) {}, {0, 255, 0, 255}},
        {"a still picture changes colour", [](WorldScene&, engine::SpriteRenderer& f, engine::SpriteRenderer&) { f.material.color = {0, 0, 1, 1}; }, {0, 0, 255, 255}},
        {"a still picture moves", [](WorldScene&, engine::SpriteRenderer& f, engine::SpriteRenderer&) { f.HostTransform().Position({2, 0, 0}); }, {255, 0, 0, 255}},
        {"a still picture is switched off", [](WorldScene&, engine::SpriteRenderer& f, engine::SpriteRenderer&) { f.Host().SetActive(false); }, {255, 0, 0, 255}},
        {"the light dims", [](WorldScene& w, engine::SpriteRenderer&, engine::SpriteRenderer&) { w.Render().AmbientLight({0.5f, 0.5f, 0.5f, 1}); }, {0, 128, 0, 255}},
        {"a moving picture comes over it", [](WorldScene&, engine::SpriteRenderer&, engine::SpriteRenderer& m) { m.HostTransform().Position({0, 0, 0}); }, {255, 255, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WorldScene scene;
        scene.Sprite("Back", {1, 0, 0, 1}, {0, 0, 0}, 0).size = {8, 6};
        engine::SpriteRenderer& front = scene.Sprite("Front", {0, 1, 0, 1}, {0, 0, 0}, 1);
        engine::SpriteRenderer& mover = scene.Sprite("Mover", {1, 1, 0, 1}, {-3, 0, 0}, 2);
        scene.Step(3);
        ASSERT_GT(scene.Render().StillWorldBytes(), 0u) << "three frames alike: the still world is kept";
        c.change(scene, front, mover);
        for (int frame = 0; frame < 3; ++frame) {
            scene.Step();
            EXPECT_EQ(scene.Pixel(640, 360), c.centre) << "frame " << frame;
        }
    }
}

// Over the kept world, a frame puts back only what the last one drew over it: a picture that
// moves on must leave nothing behind, and the one under it must show again.
TEST(RenderSystem, APictureMovingOverTheStillWorldLeavesNothingBehind) {
    WorldScene scene;
    scene.Sprite("Back", {1, 0, 0, 1}, {0, 0, 0}, 0).size = {8, 6};
    scene.Sprite("Front", {0, 1, 0, 1}, {0, 0, 0}, 1);
    engine::SpriteRenderer& mover = scene.Sprite("Mover", {1, 1, 0, 1}, {-1, 0, 0}, 2);
    scene.Step(3);
    for (int frame = 1; frame <= 30; ++frame) {
        mover.HostTransform().Position({-1.0f + 0.1f * static_cast<float>(frame), 0, 0});
        scene.Step();
    }
    ASSERT_GT(scene.Render().StillWorldBytes(), 0u);
    EXPECT_EQ(scene.Pixel(840, 360), glm::u8vec4(255, 255, 0, 255)) << "under the mover";
    EXPECT_EQ(scene.Pixel(640, 360), glm::u8vec4(0, 255, 0, 255)) << "where it passed, the still picture again";
    EXPECT_EQ(scene.Pixel(540, 360), glm::u8vec4(255, 0, 0, 255)) << "where it started, the backdrop";
}

// A picture over the kept world that holds still for a moment is kept with it; when it moves
// on, the frame goes back to the world kept without it: only the picture is drawn again, and
// the place where it held still shows what lies under it.
TEST(RenderSystem, APicturePausingOverTheStillWorldIsLetGoWhenItMovesOn) {
    struct Case {
        const char* what;
        int pauseFrames;
        bool frontChanges;
        int redrawn;
    };
    const Case cases[] = {
        {"one frame's pause", 1, false, 1},
        {"a longer pause", 4, false, 1},
        {"the picture under it changes as it moves on", 1, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WorldScene scene;
        scene.Sprite("Back", {1, 0, 0, 1}, {0, 0, 0}, 0).size = {8, 6};
        engine::SpriteRenderer& front = scene.Sprite("Front", {0, 1, 0, 1}, {0, 0, 0}, 1);
        engine::SpriteRenderer& mover = scene.Sprite("Mover", {1, 1, 0, 1}, {-3, 0, 0}, 2);
        scene.Step(3);
        for (int frame = 1; frame <= 5; ++frame) {
            mover.HostTransform().Position({-3.0f + 0.5f * static_cast<float>(frame), 0, 0});
            scene.Step();
        }
        scene.Step(c.pauseFrames);  // held still at x = -0.5, over the front picture's left half
        mover.HostTransform().Position({2.5f, 0, 0});
        if (c.frontChanges) front.material.color = {0, 0, 1, 1};
        scene.Step();
        EXPECT_EQ(scene.Render().LastWorldRedrawCount(), c.redrawn);
        const glm::u8vec4 frontColour = c.frontChanges ? glm::u8vec4(0, 0, 255, 255) : glm::u8vec4(0, 255, 0, 255);
        EXPECT_EQ(scene.Pixel(560, 360), glm::u8vec4(255, 0, 0, 255)) << "where it held still, the backdrop";
        EXPECT_EQ(scene.Pixel(620, 360), frontColour) << "and the front picture";
        EXPECT_EQ(scene.Pixel(890, 360), glm::u8vec4(255, 255, 0, 255)) << "where it went";
        mover.HostTransform().Position({2.0f, 0, 0});
        scene.Step();
        EXPECT_EQ(scene.Pixel(620, 360), frontColour) << "the frame after";
        EXPECT_EQ(scene.Pixel(940, 360), glm::u8vec4(255, 0, 0, 255)) << "where it was a frame before";
    }
}

TEST(RenderSystem, CapturesTheScreenIntoATexture) {
    WorldScene scene;
    scene.Sprite("Red", {1, 0, 0, 1}, {0, 0, 0});
    scene.Step();
    const auto shot = scene.Render().CaptureScreen();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Width(), 1280);
    // The byte offset of column 640 in row 360, at four bytes a pixel; the blue channel is two
    // bytes on.
    const std::size_t centre = (360u * 1280u + 640u) * 4u;
    EXPECT_EQ(shot->Pixels().rgba[centre], 255);
    EXPECT_EQ(shot->Pixels().rgba[centre + 2], 0);
}

}  // namespace

namespace {

// A second picture cross-faded over the first by the material float: 0 shows the first alone,
// 1 the second alone, 0.7 seven tenths of the way; a float never set counts as 0.
// A flat picture stretched far past the screen (a backdrop's band) is filled, with the pixels a
// copy of a plain white picture gives, and holds no raster as large as it is drawn.
TEST(SpriteRenderer, AFlatPictureStretchedPastTheScreenIsFilledAsItsCopyWouldBe) {
    const auto draw = [](bool asBand) {
        WorldScene scene;
        auto& band = scene.Sprite("Band", {0.62f, 0.85f, 0.88f, 1}, {0.123f, 0.457f, 0});
        band.size = {3.33f, 30.0f};
        band.pivot = {0.5f, 0.002f};
        if (asBand) {
            band.material.mainTexture = nullptr;
            band.sprite = "art/rooms/band.svg";
        }
        scene.Step();
        EXPECT_LT(scene.Render().Textures().RasterBytes(), 1u << 20);
        return scene.Render().ReadScreen()->rgba;
    };
    EXPECT_EQ(draw(true), draw(false));
}

// His lid lies over his face, both turned with his head: the lid's soft edges over the skin of
// the same colour leave no faint line around it (the renderer's arithmetic darkened them by two).
TEST(SpriteRenderer, ATurnedPictureOverItsOwnColourLeavesNoOutline) {
    WorldScene scene;
    constexpr float tilt = 8.0f;
    const auto part = [&](const char* name, const char* sprite, glm::vec2 size, glm::vec2 pivot, int order) {
        engine::GameObject& o = scene.runtime.GetScenes().ActiveScene().CreateObject(name);
        o.transform.LocalEulerAngles({0, 0, tilt});
        o.AddComponent<engine::SpriteRenderer>([&](engine::SpriteRenderer& r) {
            r.sprite = sprite;
            r.size = size;
            r.pivot = pivot;
            r.sortingOrder = order;
        });
    };
    part("Head", "art/boy/head.svg", {3.89f, 3.35f}, {0.5f, 0.5f}, 0);
    part("Lid", "art/boy/eyelid.svg", {0.54f, 0.64f}, {0.5f, 1.0f}, 1);
    for (int i = 0; i < 3; ++i) scene.Step();
    const glm::u8vec4 skin{255, 210, 174, 255};
    const float c = std::cos(glm::radians(tilt)), s = std::sin(glm::radians(tilt));
    int lines = 0;
    // Across the lid's flat top, from a little outside its edges to well inside (its lashes are
    // lower down), in steps of a pixel.
    for (float ly = 0.03f; ly >= -0.2f; ly -= 0.01f)
        for (float lx = -0.3f; lx <= 0.3f; lx += 0.01f) {
            const glm::vec2 world{c * lx - s * ly, s * lx + c * ly};
            const glm::u8vec4 p = scene.Pixel(static_cast<int>(std::lround(640.0f + 100.0f * world.x)), static_cast<int>(std::lround(360.0f + 100.0f * world.y)));
            // A step of rounding in the turned picture's own colours is not seen; a line is.
            if (glm::any(glm::greaterThan(glm::abs(glm::ivec4(p) - glm::ivec4(skin)), glm::ivec4(1)))) ++lines;
        }
    EXPECT_EQ(lines, 0) << "pixels around the lid that are not the skin";
}

// A second picture cross-faded over the first by the material float: 0 shows the first alone,
// 1 the second alone, 0.7 seven tenths of the way; a float never set counts as 0.
TEST(SpriteRenderer, BlendsItsSecondPictureOverTheFirstByTheNamedFloat) {
    const glm::vec3 red{255, 0, 0}, green{127, 200, 169};  // the counter's front is #7FC8A9
    struct Row {
        const char* name;
        // Empty means the float is never set on the material, which differs from setting it to 0.
        std::optional<float> blend;
        glm::vec3 expected;
    };
    const Row rows[] = {
        {"unset", std::nullopt, red}, {"zero", 0.0f, red}, {"seven tenths", 0.7f, red * 0.3f + green * 0.7f}, {"one", 1.0f, green},
        {"past one", 3.0f, green},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WorldScene scene;
        engine::SpriteRenderer& s = scene.Sprite("Teeth", {1, 1, 1, 1}, {0, 0, 0});
        s.material.mainTexture = engine::Texture::FromPixels({2, 2, {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255}});
        // Fills the screen's 1280 pixels across and rows 260 to 460 counted from the bottom.
        s.size = {12.8f, 2.0f};
        s.blendSprite = "art/bathroom/counter.svg";
        if (row.blend) s.material.SetFloat("_Blend", *row.blend);
        scene.Step();
        // 50 pixels below the centre, a quarter of the way up the sprite, where the second picture
        // shows the counter's front.
        const glm::u8vec4 p = scene.Pixel(640, 310);
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(p[c], row.expected[c], 3.0f) << "channel " << c;
    }
}

}  // namespace
