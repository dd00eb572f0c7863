/*
 * Runs the texture cache inside a small drawing world and checks what it holds and how often it
 * draws art into pixels. The scene tests register scenes of square pictures, load them by name and
 * step a few frames, then compare the cache's byte total and its running count of rasterisations;
 * a count that does not move means a raster was reused. The budget test also switches pictures on
 * and off within a single scene, so that no scene change frees memory. The turning tests skip
 * scenes and ask the cache directly, comparing pixels from a world that prepared the art with
 * pixels from one that did not.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <glm/mat2x2.hpp>
#include <glm/trigonometric.hpp>
#include <memory>
#include <string>
#include <vector>

#include "../ui/UiTestScene.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Image.h"

namespace {

// Holds a bare pointer, so the text must outlive the scenes registered with it; the tests pass
// string literals. The same text serves as the object's name and as its sprite path.
struct Picture {
    const char* sprite;
    float side;  // canvas units, square
};

/// A drawing runtime whose scenes are canvases of pictures, each registered by name.
struct ScenesOfPictures : test::UiTestScene {
    ScenesOfPictures() : test::UiTestScene({1280, 720}, true) {}

    void Add(const std::string& name, std::vector<Picture> pictures, std::vector<std::string> preload = {}) {
        // The builder keeps its own copy of the pictures, because it runs when the scene is
        // loaded, after Add has returned, and runs again at each later load of the same name.
        runtime.GetScenes().Register(name, {[pictures](engine::Scene& scene) {
                                                engine::GameObject& canvas = scene.CreateObject("Canvas");
                                                canvas.AddComponent<engine::Canvas>();
                                                for (const Picture& p : pictures) {
                                                    engine::GameObject& o = canvas.CreateChild(p.sprite);
                                                    o.AddComponent<engine::RectTransform>().Place({0.5f, 0.5f}, {p.side, p.side});
                                                    o.AddComponent<engine::Image>([&](engine::Image& i) { i.sprite = p.sprite; });
                                                }
                                            },
                                            std::move(preload)});
    }
    void Show(const std::string& name) {
        // A failed ASSERT in a helper returns only from the helper. The calling test carries on,
        // and its later expectations then run against the old scene.
        ASSERT_TRUE(runtime.GetScenes().LoadScene(name));
        Step(3);
    }
    engine::TextureCache& Cache() { return runtime.FindSystem<engine::RenderSystem>()->Textures(); }
};

TEST(TextureCache, ASceneChangeDropsWhatTheNewSceneDoesNotDrawSoMemoryComesBack) {
    ScenesOfPictures world;
    world.Add("Room", {{"art/ui/coin.svg", 120}, {"art/ui/home.svg", 90}});
    world.Add("Panel", {{"art/ui/coin.svg", 120}, {"art/ui/panel.svg", 700}, {"art/ui/star.svg", 400}});
    world.Show("Room");
    // This total is the baseline: coming back to the room must give exactly this number again, so
    // neither a leftover nor a missing raster goes unnoticed.
    const std::size_t room = world.Cache().RasterBytes();
    ASSERT_GT(room, 0u);

    world.Show("Panel");
    // A loose floor of 700 * 400 * 4 = 1,120,000 bytes. Two full squares of 700 and 400 would take
    // 2,600,000, so the check leaves room for art that does not fill its square.
    EXPECT_GT(world.Cache().RasterBytes(), room + 700u * 400u * 4u);
    world.Show("Room");
    EXPECT_EQ(world.Cache().RasterBytes(), room) << "the panel's pictures are gone, the room's are all back";
    // Read only after the return to the room, so the difference below counts what the second visit
    // to the panel makes and nothing from the earlier loads.
    const std::uint64_t made = world.Cache().RasterisationCount();
    world.Show("Panel");
    EXPECT_EQ(world.Cache().RasterisationCount(), made + 2) << "the coin drawn in both stayed; the panel's two were dropped";
}

TEST(TextureCache, ArtPreparedForASceneOutlivesItsFirstFrameButNotTheNextScene) {
    ScenesOfPictures world;
    world.Add("Room", {{"art/ui/coin.svg", 120}});
    // Prepared, but nothing in the scene draws it yet (a panel that opens later).
    world.Add("Shop", {{"art/ui/coin.svg", 120}}, {"art/ui/panel.svg"});
    world.Show("Room");
    ASSERT_NE(world.runtime.GetScenes().LoadSceneAsync("Shop"), nullptr);
    // The load finishes over later frames, so the test steps and then asserts the active scene's
    // name. Without that assert, a slow load would let the count be read while the room was still
    // showing.
    world.Step(10);
    ASSERT_EQ(world.runtime.GetScenes().ActiveSceneName(), "Shop");
    const std::uint64_t made = world.Cache().RasterisationCount();
    // Asking at the natural size matches the size the preload is expected to have used. Another
    // size could need a raster of its own and raise the count even though the prepared one was
    // kept.
    const glm::vec2 natural = *world.Cache().NaturalSize("art/ui/panel.svg");
    world.Cache().Get(world.platform.Renderer(), "art/ui/panel.svg", natural);
    EXPECT_EQ(world.Cache().RasterisationCount(), made) << "the prepared raster was kept for the scene it was made for";

    world.Show("Room");
    // Exactly one more: the coin is drawn in both scenes and stays, so only this request for the
    // panel makes a raster.
    world.Cache().Get(world.platform.Renderer(), "art/ui/panel.svg", natural);
    EXPECT_EQ(world.Cache().RasterisationCount(), made + 1) << "the room never drew it: dropped on the way back";
}

TEST(TextureCache, KeepsRastersWithinTheirBudgetButNeverDropsWhatTheFrameDraws) {
    // Five pictures of about 14 MB each: together more than the budget.
    const std::vector<Picture> large{{"art/ui/coin.svg", 1900}, {"art/ui/star.svg", 1900}, {"art/ui/close.svg", 1900},
                                     {"art/ui/heart.svg", 1900}, {"art/ui/ok.svg", 1900}};
    ScenesOfPictures world;
    world.Add("AllAtOnce", large);

    world.Show("AllAtOnce");
    // The budget gives way to the frame: dropping a picture that is still being drawn would mean
    // making it again the next frame, which the count below would show.
    EXPECT_GT(world.Cache().RasterBytes(), engine::TextureCache::RASTER_BYTES) << "all five drawn in one frame stay";
    const std::uint64_t made = world.Cache().RasterisationCount();
    world.Step(2);
    EXPECT_EQ(world.Cache().RasterisationCount(), made) << "nothing drawn every frame is made again";

    // Drawn one a frame in one scene, with no scene change's drop: only the budget holds them.
    ScenesOfPictures one;
    std::vector<engine::GameObject*> shown;
    for (const Picture& p : large) {
        engine::GameObject& o = one.canvasObject->CreateChild(p.sprite);
        o.AddComponent<engine::RectTransform>().Place({0.5f, 0.5f}, {p.side, p.side});
        o.AddComponent<engine::Image>([&](engine::Image& i) { i.sprite = p.sprite; });
        // Starts hidden, so that the loop below decides which single picture a frame draws.
        o.SetActive(false);
        shown.push_back(&o);
    }
    for (engine::GameObject* o : shown) {
        o->SetActive(true);
        one.Step();
        o->SetActive(false);
        // Checked after each picture, not just at the end, so going over the budget for one frame
        // fails too. Rasters of pictures hidden earlier are the ones that can be given up here.
        EXPECT_LE(one.Cache().RasterBytes(), engine::TextureCache::RASTER_BYTES);
    }
    // A cache that threw out everything but the current picture would pass the upper limit; this
    // lower limit catches it.
    EXPECT_GT(one.Cache().RasterBytes(), engine::TextureCache::RASTER_BYTES / 2) << "the budget is used, not emptied";
}

}  // namespace

namespace {

/// The picture's uv square turned by `degrees` and drawn `side` pixels wide and high.
glm::mat2 TurnedSquare(float degrees, float side) {
    // GLM fills a matrix column by column, so the first two numbers are where the u edge points.
    // For 20 degrees and side 120 that column is about (112.8, 41.0), and the v column is about
    // (-41.0, 112.8).
    const float a = glm::radians(degrees);
    return glm::mat2(std::cos(a), std::sin(a), -std::sin(a), std::cos(a)) * glm::mat2(side, 0.0f, 0.0f, side);
}

/// The turned raster's pixels as the renderer holds them.
std::vector<std::uint32_t> TurnedPixels(ScenesOfPictures& world, const glm::mat2& turn) {
    // The cache is asked directly here rather than by a drawn scene, so the frame is begun by
    // hand.
    world.Cache().BeginFrame();
    const std::shared_ptr<engine::Texture> turned = world.Cache().GetTurned(world.platform.Renderer(), "art/ui/coin.svg", turn);
    // An empty result stands for failure. The test first asserts that the expected pixels are not
    // empty, so two failures cannot compare equal.
    if (!turned) return {};
    int stride = 0;
    const std::uint32_t* pixels = turned->RendererPixels(stride);
    if (!pixels) return {};
    std::vector<std::uint32_t> rows;
    // The stride counts pixels, not bytes, since it is added to a 32-bit pointer. Copying only the
    // width of each row leaves out padding, so textures with different strides can still be
    // compared.
    for (int y = 0; y < turned->Height(); ++y) rows.insert(rows.end(), pixels + y * stride, pixels + y * stride + turned->Width());
    return rows;
}

}  // namespace

// Each case uses two fresh worlds, one that turns the coin straight away and one that prepares it
// first. The second must give identical pixels, so preparing may change when the work is done but
// never the picture. The case one pixel larger checks that this holds when the turn does not match
// the readied size.
TEST(TextureCache, APictureReadiedForTurningIsDrawnOnceAndTurnsToTheSamePixelsAsWithout) {
    const glm::mat2 readied = TurnedSquare(0.0f, 120.0f);
    struct Case {
        const char* what;
        glm::mat2 turn;
    };
    for (const Case& c : {Case{"turned at the readied size", TurnedSquare(20.0f, 120.0f)},
                          Case{"turned a pixel larger than readied", TurnedSquare(20.0f, 121.0f)}}) {
        SCOPED_TRACE(c.what);
        ScenesOfPictures plain;
        const std::vector<std::uint32_t> expected = TurnedPixels(plain, c.turn);
        ASSERT_FALSE(expected.empty());

        ScenesOfPictures ahead;
        const std::size_t before = ahead.Cache().RasterBytes();
        EXPECT_TRUE(ahead.Cache().PrepareTurned(ahead.platform.Renderer(), "art/ui/coin.svg", readied));
        // Twice 120 is 240 a side, or 230,400 bytes for a full square. Half of that, 115,200, is
        // asked for, so the check does not depend on the art's exact shape.
        EXPECT_GE(ahead.Cache().RasterBytes(), before + 240u * 240u * 4u / 2u) << "the upright picture, twice the drawn size, is held";
        EXPECT_FALSE(ahead.Cache().PrepareTurned(ahead.platform.Renderer(), "art/ui/coin.svg", readied)) << "already ready";
        EXPECT_EQ(ahead.Cache().TurnedBytes(), 0u) << "no turned raster is made ahead";
        EXPECT_EQ(TurnedPixels(ahead, c.turn), expected);
    }
    ScenesOfPictures none;
    // False covers failure as well as "already ready", so a caller cannot tell the two apart from
    // the result alone.
    EXPECT_FALSE(none.Cache().PrepareTurned(none.platform.Renderer(), "art/ui/missing.svg", readied));
    EXPECT_FALSE(none.Cache().PrepareTurned(nullptr, "art/ui/coin.svg", readied));
}
