#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ui/UiTestScene.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Image.h"

namespace {

struct Picture {
    const char* sprite;
    float side;  // canvas units, square
};

/// A drawing runtime whose scenes are canvases of pictures, each registered by name.
struct ScenesOfPictures : test::UiTestScene {
    ScenesOfPictures() : test::UiTestScene({1280, 720}, true) {}

    void Add(const std::string& name, std::vector<Picture> pictures, std::vector<std::string> preload = {}) {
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
    const std::size_t room = world.Cache().RasterBytes();
    ASSERT_GT(room, 0u);

    world.Show("Panel");
    EXPECT_GT(world.Cache().RasterBytes(), room + 700u * 400u * 4u);
    world.Show("Room");
    EXPECT_EQ(world.Cache().RasterBytes(), room) << "the panel's pictures are gone, the room's are all back";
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
    world.Step(10);
    ASSERT_EQ(world.runtime.GetScenes().ActiveSceneName(), "Shop");
    const std::uint64_t made = world.Cache().RasterisationCount();
    const glm::vec2 natural = *world.Cache().NaturalSize("art/ui/panel.svg");
    world.Cache().Get(world.platform.Renderer(), "art/ui/panel.svg", natural);
    EXPECT_EQ(world.Cache().RasterisationCount(), made) << "the prepared raster was kept for the scene it was made for";

    world.Show("Room");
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
        o.SetActive(false);
        shown.push_back(&o);
    }
    for (engine::GameObject* o : shown) {
        o->SetActive(true);
        one.Step();
        o->SetActive(false);
        EXPECT_LE(one.Cache().RasterBytes(), engine::TextureCache::RASTER_BYTES);
    }
    EXPECT_GT(one.Cache().RasterBytes(), engine::TextureCache::RASTER_BYTES / 2) << "the budget is used, not emptied";
}

}  // namespace
