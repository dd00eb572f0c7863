/*
 * Assembles the common scene of a mini game and returns the parts a game builds on. The camera and
 * tinted backdrop come first, then the input, the game's canvas and the sound object, and last the
 * frame canvas with the manager and house button. The manager is given the sound object while it
 * is being added, so that object must exist before it.
 */
#include "game/minigames/common/MiniGameFrame.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "game/minigames/common/GameOverDialogView.h"
#include "game/minigames/common/MiniGamesManager.h"
#include "game/ui/UiBuild.h"
#include "game/ui/flow/SceneBackdrop.h"
#include "game/world/PlayerInput.h"

namespace MiniGameFrame {

namespace {
constexpr int GAME_LAYER = 5;
// Higher than the game's layer, so the house button and the game-over dialog stay on top of the
// board.
constexpr int FRAME_LAYER = 6;
constexpr float HOUSE_BUTTON = 110.0f;
constexpr const char* BACKDROP = "art/minigames/backdrop.svg";
}  // namespace

Parts Build(engine::Scene& scene, const Desc& desc) {
    SceneBackdrop::MainCamera(scene, desc.background);
    SceneBackdrop::Picture(scene, BACKDROP, {.top = desc.backdropTint, .bottom = desc.backdropTint});
    // The picture call colours the two ends; the pattern itself is a sprite found by name and
    // tinted here. Without that object the step is skipped.
    if (engine::GameObject* back = scene.Find("Background"))
        if (auto* picture = back->GetComponent<engine::SpriteRenderer>()) picture->material.color = desc.backdropTint;
    scene.CreateObject("Input").AddComponent<PlayerInput>();
    engine::GameObject& game = UiBuild::Canvas(scene, "GameCanvas", GAME_LAYER);
    engine::GameObject& sounds = scene.CreateObject("GameSounds");
    engine::GameObject& frame = UiBuild::Canvas(scene, "FrameCanvas", FRAME_LAYER);
    MiniGamesManager& manager = frame.AddComponent<MiniGamesManager>([&](MiniGamesManager& m) {
        m.BGMMusic = engine::AudioClip::Load(desc.music);
        m.bgmVolume = desc.musicVolume;
        // The function is handed over, not a dialog: nothing is built at this point.
        m.gameOverDialog = GameOverDialogView::Build;
        m.audioSourceParentObj = &sounds;
    });
    engine::Button& house = UiBuild::RoundButton(frame, "HomeButton", {0.0f, 1.0f}, HOUSE_BUTTON, {24.0f, -24.0f}, "art/ui/home.svg");
    const engine::Ref<MiniGamesManager> ref(&manager);
    house.onClick.Subscribe(&manager, [ref] {
        if (MiniGamesManager* m = ref.Get()) m->OnBackPress();
    });
    return {.manager = &manager, .game = &game, .sounds = &sounds};
}

const std::vector<std::string>& FrameAssets() {
    static const std::vector<std::string> assets = [] {
        // The music here is the default of Desc; a scene that passes another track has to preload
        // it itself.
        std::vector<std::string> all = {BACKDROP, SceneBackdrop::BAND, "art/ui/home.svg", "sounds/music/minigames.flac"};
        for (const std::string& a : GameOverDialogView::Assets()) all.push_back(a);
        return all;
    }();
    return assets;
}

}  // namespace MiniGameFrame
