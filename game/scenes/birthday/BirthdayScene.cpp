#include "game/scenes/birthday/BirthdayScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/birthday/BirthdaySceneInput.h"
#include "game/ui/UiBuild.h"
#include "game/ui/flow/MySceneManager.h"
#include "game/ui/flow/SceneBackdrop.h"
#include "game/ui/panels/ButtonSound.h"
#include "game/world/PlayerInput.h"

namespace BirthdayScene {

namespace {
constexpr const char* BACKDROP = "art/ladder/party.svg";

void GoHome() {
    PlayButtonSound();
    if (MySceneManager* scenes = MySceneManager::Instance()) scenes->LoadScene(MySceneManager::HOME_SCENE, ActivityType::OTHERS, true);
}

void Build(engine::Scene& scene) {
    SceneBackdrop::MainCamera(scene, {0.98f, 0.85f, 0.9f, 1.0f});
    SceneBackdrop::Picture(scene, BACKDROP);
    // The back key and the shared house button go home from here too.
    engine::GameObject& input = scene.CreateObject("Input");
    input.AddComponent<PlayerInput>();
    input.AddComponent<BirthdaySceneInput>();
    engine::GameObject& canvas = UiBuild::Canvas(scene, "BirthdayCanvas", 5);
    engine::RectTransform& card = UiBuild::Element(canvas, "ComingSoon", {0.5f, 0.5f}, {760, 150}, {0, -270});
    UiBuild::Picture(card.Host(), {1.0f, 0.97f, 0.9f, 0.95f}, 48.0f).outlineWidth = 6.0f;
    engine::RectTransform& words = UiBuild::Element(card.Host(), "Text", {0.5f, 0.5f}, {700, 130});
    words.Host().AddComponent<engine::LocalizedText>([](engine::LocalizedText& t) {
        t.key = "Birthday_ComingSoon";
        t.fontSize = 40.0f;
        t.color = {0.24f, 0.18f, 0.3f, 1.0f};
        t.bold = true;
    });
    engine::Button& home = UiBuild::RoundButton(canvas, "HomeButton", {0.0f, 1.0f}, 120, {84, -84}, "art/ui/home.svg");
    home.onClick.Subscribe(GoHome);
}
}  // namespace

void Register(engine::SceneManager& scenes) { scenes.Register(NAME, {Build, {BACKDROP}}); }

}  // namespace BirthdayScene
