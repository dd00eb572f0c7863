#include <gtest/gtest.h>

#include <optional>

#include "../ui/UiTestScene.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// A drawing runtime with a camera at the origin: 100 pixels a world unit at 1280x720.
struct WorldScene : test::UiTestScene {
    WorldScene() : test::UiTestScene({1280, 720}, true) {
        engine::GameObject& cam = runtime.GetScenes().ActiveScene().CreateObject("Camera");
        cam.Tag("MainCamera");
        cam.AddComponent<engine::Camera>([](engine::Camera& c) { c.backgroundColor = {0, 0, 0, 1}; });
    }
    engine::RenderSystem& Render() { return *runtime.FindSystem<engine::RenderSystem>(); }
    glm::u8vec4 Pixel(int x, int yUp) {
        const auto image = Render().ReadScreen();
        const std::size_t i = (static_cast<std::size_t>(image->height - 1 - yUp) * image->width + x) * 4;
        return {image->rgba[i], image->rgba[i + 1], image->rgba[i + 2], image->rgba[i + 3]};
    }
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
    EXPECT_NEAR(sprite.LocalSize().x, natural->x / 100.0f, 1e-4f);
    sprite.pixelsPerUnit = 50.0f;
    EXPECT_NEAR(sprite.Bounds().Size().y, natural->y / 50.0f, 1e-4f);
}

TEST(SpriteRenderer, DrawsBySortingOrderThenHierarchyTintedByAmbientLight) {
    WorldScene scene;
    scene.Sprite("Red", {1, 0, 0, 1}, {0, 0, 0}, 1);
    scene.Sprite("Blue", {0, 0, 1, 1}, {0.3f, 0, 0}, 0);  // drawn first despite coming later
    scene.Sprite("Green", {0, 1, 0, 1}, {-1.5f, 0, 0});
    scene.Sprite("Yellow", {1, 1, 0, 1}, {-1.2f, 0, 0});  // same order: later in the hierarchy wins
    scene.Step();
    EXPECT_EQ(scene.Pixel(640, 360), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(scene.Pixel(640 + 70, 360), glm::u8vec4(0, 0, 255, 255));
    EXPECT_EQ(scene.Pixel(640 - 160, 360), glm::u8vec4(255, 255, 0, 255));
    EXPECT_EQ(scene.Pixel(640 - 190, 360), glm::u8vec4(0, 255, 0, 255));
    EXPECT_EQ(scene.Pixel(10, 10), glm::u8vec4(0, 0, 0, 255));  // background

    engine::RenderSettings::AmbientLight({0.5f, 0.5f, 0.5f, 1});
    scene.Step();
    EXPECT_NEAR(scene.Pixel(640, 360).r, 128, 2);
}

TEST(SpriteRenderer, TextureOffsetWrapsThePicture) {
    WorldScene scene;
    // Left half red, right half blue.
    std::vector<std::uint8_t> px{255, 0, 0, 255, 0, 0, 255, 255};
    auto& s = scene.Sprite("Strip", {1, 1, 1, 1}, {0, 0, 0});
    s.material.mainTexture = engine::Texture::FromPixels({2, 1, px});
    s.size = {2, 1};
    scene.Step();
    EXPECT_EQ(scene.Pixel(640 - 50, 360).r, 255);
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
            r.size = {3, 3};
        });
    testing::internal::CaptureStderr();
    scene.Step(5);
    const std::string log = testing::internal::GetCapturedStderr();
    std::size_t count = 0;
    for (std::size_t at = log.find("such_picture"); at != std::string::npos; at = log.find("such_picture", at + 1)) ++count;
    EXPECT_EQ(count, 1u);
    EXPECT_EQ(scene.Pixel(640, 360), glm::u8vec4(0, 0, 0, 255));
    s.SpritePath("art/ui/coin.svg");  // swapping in real art draws it
    scene.Step();
    EXPECT_NE(scene.Pixel(640, 360), glm::u8vec4(0, 0, 0, 255));
}

TEST(RenderSystem, SkipsDrawingWithoutARenderer) {
    engine::RuntimeOptions o = test::UiTestScene::Options(true);
    engine::Runtime runtime(o, nullptr);
    engine::InstallEngineSystems(runtime, {.headless = true});
    runtime.GetScenes().ActiveScene().CreateObject("S").AddComponent<engine::SpriteRenderer>(
        [](engine::SpriteRenderer& r) { r.sprite = "art/ui/coin.svg"; });
    runtime.Frame(1.0 / 60.0);
    EXPECT_FALSE(runtime.FindSystem<engine::RenderSystem>()->ReadScreen().has_value());
}

TEST(RenderSystem, CapturesTheScreenIntoATexture) {
    WorldScene scene;
    scene.Sprite("Red", {1, 0, 0, 1}, {0, 0, 0});
    scene.Step();
    const auto shot = scene.Render().CaptureScreen();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Width(), 1280);
    const std::size_t centre = (360u * 1280u + 640u) * 4u;
    EXPECT_EQ(shot->Pixels().rgba[centre], 255);
    EXPECT_EQ(shot->Pixels().rgba[centre + 2], 0);
}

}  // namespace

namespace {

// A second picture cross-faded over the first by the material float: 0 shows the first alone,
// 1 the second alone, 0.7 seven tenths of the way; a float never set counts as 0.
TEST(SpriteRenderer, BlendsItsSecondPictureOverTheFirstByTheNamedFloat) {
    const glm::vec3 red{255, 0, 0}, green{127, 200, 169};  // the counter's front is #7FC8A9
    struct Row {
        const char* name;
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
        s.size = {12.8f, 2.0f};
        s.blendSprite = "art/bathroom/counter.svg";
        if (row.blend) s.material.SetFloat("_Blend", *row.blend);
        scene.Step();
        const glm::u8vec4 p = scene.Pixel(640, 310);
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(p[c], row.expected[c], 3.0f) << "channel " << c;
    }
}

}  // namespace
