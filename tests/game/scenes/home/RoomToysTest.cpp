#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "game/scenes/home/RoomFixture.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boot/GameSetup.h"
#include "game/boot/SceneTable.h"
#include "game/scenes/home/StartScene.h"
#include "game/scenes/home/StartScenePlayer.h"
#include "game/ui/flow/MySceneManager.h"
#include "game/world/PlayerInput.h"
#include "game/world/WorldObject.h"

namespace {
class Toys : public ::testing::Test {
protected:
    void SetUp() override {
        test::OpenRoom(t);
        MySceneManager::StartScene().Raise();
        t.StepSeconds(2.0);
        t.trace.clear();
    }
    engine::GameObject& Object(const char* name) { return *t.runtime.GetScenes().Find(name); }
    std::vector<std::string> Sounds() const {
        std::vector<std::string> played;
        for (const auto& e : t.Events("sound_played")) played.push_back(e["clip"]);
        return played;
    }
    test::TestRuntime t;
};
}  // namespace

// Each toy answers a tap with its own move and sound, and goes back to rest; the sound pauses
// the boy's microphone like any sound of the room.
TEST_F(Toys, EachToyMovesOrSwitchesWithItsSoundAndComesBackToRest) {
    const struct {
        const char* toy;
        const char* sound;
    } rows[] = {{"Ball", "whoosh"}, {"Drawing", "dialog"}, {"Lamp", "click"}, {"Blocks", "heart"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.toy);
        t.trace.clear();
        engine::GameObject& toy = Object(row.toy);
        const glm::vec3 restAt = toy.transform.LocalPosition();
        const glm::vec3 restTurn = toy.transform.LocalEulerAngles();
        toy.GetComponent<WorldObject>()->OnClick();
        EXPECT_EQ(Sounds(), std::vector<std::string>{row.sound});
        EXPECT_FALSE(StartScenePlayer::Instance()->repeater->IsStarted()) << "the microphone waits out the toy's sound";
        t.StepSeconds(0.3);
        const bool moved = toy.transform.LocalPosition() != restAt || toy.transform.LocalEulerAngles() != restTurn;
        EXPECT_EQ(moved, std::string(row.toy) != "Lamp") << "the lamp only switches";
        t.StepSeconds(3.0);
        EXPECT_EQ(toy.transform.LocalPosition(), restAt);
        EXPECT_EQ(toy.transform.LocalEulerAngles(), restTurn);
    }
    const auto* light = Object("LampLight").GetComponent<engine::SpriteRenderer>();
    EXPECT_FALSE(light->Enabled()) << "one tap switched the lamp off";
    Object("Lamp").GetComponent<WorldObject>()->OnClick();
    EXPECT_TRUE(light->Enabled()) << "and the next one on again";
}

// A finger landing in the room leaves one burst of sparkles there, not one every frame it rests.
TEST_F(Toys, AFingerLandingShowsOneBurstWhereItLands) {
    auto* sparkles = Object("TapSparkle").GetComponent<engine::ParticleSystem>();
    PlayerInput* input = PlayerInput::Instance();
    input->ScreenTouchDown.Raise({1280.0f, 0.0f, 0.0f}, nullptr);
    const std::size_t burst = sparkles->ParticleCount();
    EXPECT_GT(burst, 0u);
    EXPECT_GT(sparkles->Host().transform.LocalPosition().x, 5.0f) << "at the right edge";
    input->ScreenTouchDown.Raise({1280.0f, 0.0f, 0.0f}, nullptr);
    EXPECT_EQ(sparkles->ParticleCount(), burst) << "a resting finger makes no more";
    input->ScreenTouchUp.Raise({1280.0f, 0.0f, 0.0f});
    input->ScreenTouchDown.Raise({0.0f, 0.0f, 0.0f}, nullptr);
    EXPECT_GT(sparkles->ParticleCount(), burst) << "the next tap bursts again";
}

namespace {
/// The whole game booted into a scene (the room by default) on a screen of the given size.
struct GameOnScreen {
    explicit GameOnScreen(glm::ivec2 size, std::string_view scene = StartScene::NAME)
        : platform(size), runtime(test::TestRuntime::DefaultOptions(), &platform) {
        engine::InstallEngineSystems(runtime, {.headless = true});
        test::TakeTheFirstRunGift();
        game::InstallGame(runtime, game::GameConfig{.startScene = scene == StartScene::NAME ? "" : std::string(scene)});
        for (int frame = 0; frame < 60 * 60 && !Shows(scene); ++frame) runtime.Frame(platform.NextFrameDelta());
    }
    bool Shows(std::string_view scene) { return runtime.GetScenes().ActiveSceneName() == scene; }
    /// Runs until the loading cover has gone, while the scene stays.
    void Settle(std::string_view scene) {
        for (int frame = 0; frame < 90 && Shows(scene); ++frame) runtime.Frame(platform.NextFrameDelta());
    }
    engine::HeadlessPlatform platform;
    engine::Runtime runtime;
};

/// Where a world box lands on screen, sampled at nine points from corner to corner.
std::vector<glm::vec2> ScreenSamples(const engine::Camera& camera, const engine::Box& box) {
    std::vector<glm::vec2> points;
    for (const float fx : {0.05f, 0.5f, 0.95f})
        for (const float fy : {0.05f, 0.5f, 0.95f})
            points.emplace_back(camera.WorldToScreenPoint(box.Min() + (box.Max() - box.Min()) * glm::vec3(fx, fy, 0.5f)));
    return points;
}

bool OnScreen(glm::vec2 point, glm::ivec2 size) { return point.x >= 0 && point.y >= 0 && point.x < size.x && point.y < size.y; }

/// What the interface shows at a screen point, for the message of a failed check.
std::string UiAt(engine::Runtime& runtime, glm::vec2 point) {
    const auto* ui = runtime.FindSystem<engine::UiSystem>();
    const engine::Graphic* hit = ui ? ui->Raycast(point) : nullptr;
    if (!hit) return "";
    const engine::Transform* parent = hit->HostTransform().Parent();
    return " " + (parent ? parent->Owner().Name() + "/" : "") + hit->Host().Name();
}

/// His parts are big and overlap each other: a tap on the middle of each must reach it. A toy
/// or a tool must be clear of buttons all over.
bool IsHisPart(const engine::GameObject& object) {
    for (const engine::Transform* t = &object.transform; t; t = t->Parent())
        if (t->Owner().Name() == "BimblySpot") return true;
    return false;
}
}  // namespace

// On a wide, a 4:3 and a 5:4 screen every toy the child can tap is in view, and no button of
// the interface (the activities menu on the right edge, the level and settings buttons) covers
// any part of it: a tap anywhere on a toy reaches the toy.
TEST(ToysOnScreen, EveryToyIsInViewAndUncoveredOnWideAndSquareScreens) {
    for (const glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(1280, 1024)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        GameOnScreen game(size);
        ASSERT_EQ(game.runtime.GetScenes().ActiveSceneName(), StartScene::NAME);
        const engine::Camera* camera = engine::Camera::Main();
        const engine::InputSystem* input = game.runtime.FindSystem<engine::InputSystem>();
        ASSERT_TRUE(camera && input);
        for (const char* toy : {"Ball", "Drawing", "Blocks"}) {
            const engine::GameObject* object = game.runtime.GetScenes().Find(toy);
            ASSERT_NE(object, nullptr) << toy;
            const engine::Box box = object->GetComponent<engine::BoxCollider>()->WorldBounds();
            for (const float fx : {0.05f, 0.5f, 0.95f})
                for (const float fy : {0.05f, 0.5f, 0.95f}) {
                    const glm::vec3 world = box.Min() + (box.Max() - box.Min()) * glm::vec3(fx, fy, 0.5f);
                    const glm::vec2 screen(camera->WorldToScreenPoint(world));
                    EXPECT_TRUE(screen.x >= 0 && screen.y >= 0 && screen.x < size.x && screen.y < size.y)
                        << toy << " leaves the screen at " << screen.x << "," << screen.y;
                    EXPECT_FALSE(input->IsPointerOverUi(screen)) << toy << " is under a button at " << screen.x << "," << screen.y;
                }
        }
    }
}

// Every scene of the table on a wide, a 4:3 and an upright phone screen: the scene's picture is
// wholly in view, and so is everything a child can touch in it, with no button over it, and
// the sign of whether he can hear.
TEST(ToysOnScreen, EveryTouchableOfEverySceneIsInViewAndUncoveredFromWideToUpright) {
    for (const glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(720, 1280)})
        for (const game::SceneEntry& entry : game::SceneTable()) {
            SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << " " << entry.name);
            GameOnScreen game(size, entry.name);
            ASSERT_TRUE(game.Shows(entry.name));
            const engine::Camera* camera = engine::Camera::Main();
            ASSERT_NE(camera, nullptr);
            const engine::GameObject* backdrop = game.runtime.GetScenes().ActiveScene().Find("Background");
            ASSERT_NE(backdrop, nullptr);
            const engine::Box picture = backdrop->GetComponent<engine::SpriteRenderer>()->Bounds();
            for (const glm::vec3 corner : {picture.Min(), picture.Max()}) {
                const glm::vec2 screen(camera->WorldToScreenPoint(corner));
                EXPECT_NEAR(std::clamp(screen.x, 0.0f, float(size.x)), screen.x, 1.0f) << "the picture is cut at the side";
                EXPECT_NEAR(std::clamp(screen.y, 0.0f, float(size.y)), screen.y, 1.0f) << "the picture is cut at the top or bottom";
            }
            game.Settle(entry.name);
            if (!game.Shows(entry.name)) continue;  // the boot and splash scenes move on by themselves
            const engine::InputSystem* input = game.runtime.FindSystem<engine::InputSystem>();
            // The listening ear (or its no-microphone sign) is seen whole, never under a button.
            if (const engine::GameObject* ear = game.runtime.GetScenes().ActiveScene().Find("EarSign"); ear && ear->ActiveInHierarchy())
                for (const glm::vec2 screen : ScreenSamples(*camera, ear->GetComponent<engine::SpriteRenderer>()->Bounds())) {
                    EXPECT_TRUE(OnScreen(screen, size)) << "the ear sign leaves the screen";
                    EXPECT_FALSE(input->IsPointerOverUi(screen)) << "the ear sign is under" << UiAt(game.runtime, screen);
                }
            for (const auto& object : game.runtime.GetScenes().ActiveScene().Objects()) {
                const auto* box = object->GetComponent<engine::BoxCollider>();
                if (!box || !box->Enabled() || !object->ActiveInHierarchy() || !object->GetComponentInParent<WorldObject>()) continue;
                const std::vector<glm::vec2> samples = ScreenSamples(*camera, box->WorldBounds());
                for (const glm::vec2 screen : samples) {
                    EXPECT_TRUE(OnScreen(screen, size)) << object->Name() << " leaves the screen at " << screen.x << "," << screen.y;
                    if (IsHisPart(*object) && screen != samples[4]) continue;
                    EXPECT_FALSE(input->IsPointerOverUi(screen))
                        << object->Name() << " is under" << UiAt(game.runtime, screen) << " at " << screen.x << "," << screen.y;
                }
            }
        }
}
