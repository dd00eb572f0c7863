#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "game/scenes/home/RoomFixture.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boot/GameSetup.h"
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
/// The whole game booted into the room on a screen of the given size.
struct GameOnScreen {
    explicit GameOnScreen(glm::ivec2 size) : platform(size), runtime(test::TestRuntime::DefaultOptions(), &platform) {
        engine::InstallEngineSystems(runtime, {.headless = true});
        test::TakeTheFirstRunGift();
        game::InstallGame(runtime, game::GameConfig{});
        for (int frame = 0; frame < 60 * 60 && runtime.GetScenes().ActiveSceneName() != StartScene::NAME; ++frame)
            runtime.Frame(platform.NextFrameDelta());
        for (int frame = 0; frame < 60; ++frame) runtime.Frame(platform.NextFrameDelta());
    }
    engine::HeadlessPlatform platform;
    engine::Runtime runtime;
};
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
