#pragma once
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/foundation/Singleton.h"

namespace engine {
class AudioClip;
}
class GameOverDialogBox;
class MiniGamesInput;

/// The frame of every mini-game scene: its music, the 60 frames a second the games count their
/// effects in, the back key, and the end of a game. A game ends once: what reports it again
/// (a second death in the same frame, one during the dialog's arrival) is ignored.
class MiniGamesManager : public Singleton<MiniGamesManager> {
public:
    /// Makes a closed game-over dialog under the given parent.
    using DialogTemplate = std::function<GameOverDialogBox&(engine::GameObject& parent)>;

    /// The frame rate the games are written for.
    static constexpr int FRAME_RATE = 60;

    std::shared_ptr<engine::AudioClip> BGMMusic;
    float bgmVolume = 0.5f;
    /// Without one, game over starts the game again at once.
    DialogTemplate gameOverDialog;
    /// Every sound player of the game sits under it.
    engine::Ref<engine::GameObject> audioSourceParentObj;
    /// The back key's handler, added by the manager.
    engine::Ref<MiniGamesInput> backPress;

    MiniGamesManager() { Initialize(this); }

    /// Called by the game when it ends, with the score it leaves in the collector.
    void OnGameOver(int score);
    /// The on-screen house button.
    void OnBackPress();
    /// Silences every sound player of the game, the switched-off ones too.
    void MuteAll();
    bool IsGameOver() const { return gameOver_; }
    /// The game over again, with the score collected so far.
    void Restart();

protected:
    void OnStart() override;

private:
    bool gameOver_ = false;
};
