#pragma once
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/Singleton.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace MiniGames::Games::StopTheLock {

class Player;
class DotPosition;
class ColorManager;
class ScreenMove;
class ScreenShake;

/// Stop the Lock: a level needs as many hits as its number; clearing it opens the shackle,
/// pays 5 x the level and slides the next level in. A miss or a needle let past the dot
/// shakes the lock and ends the game. Every visit starts at level 1, the score where the
/// last game left it.
class GameManager : public Singleton<GameManager> {
public:
    static constexpr int SCOREINCREMENTALVAL = 5;
    /// The shackle's swing open when a level is cleared: degrees, seconds, and the pause after.
    static constexpr float SHACKLE_OPEN = -30.0f;
    static constexpr float SHACKLE_SECONDS = 0.5f;
    static constexpr float AFTER_SHACKLE = 0.2f;
    static constexpr float SHAKE_INTENSITY = 0.1f;

    bool isGameOver = false;
    /// The level when it is set up, then the hits still needed.
    engine::Ref<engine::Text> levelCenterScreen;
    /// The level, at the top.
    engine::Ref<engine::Text> levelTopScreen;
    /// The game area that slides and shakes.
    engine::Ref<engine::RectTransform> theGame;
    bool isInputEnabled = true;
    /// The shackle, turned open when a level is cleared.
    engine::Ref<engine::RectTransform> lockRect;
    /// False while a level is set up or slides in.
    bool gameIsStarted = false;
    engine::Ref<engine::Button> buttonPreviousLevel;
    engine::Ref<engine::Button> buttonNextLevel;
    engine::Ref<engine::Text> _scoreText;
    engine::Ref<engine::AudioSource> _source;
    /// A hit with hits still to do; the last hit of a level; the end; the needle setting off.
    std::shared_ptr<engine::AudioClip> _click, _success, _fail, _tick;
    int currentLevel = 0;
    int maxLevel = 0;
    int numTotalOfMove = 0;

    engine::Ref<Player> player;
    engine::Ref<DotPosition> dot;
    engine::Ref<ColorManager> colorManager;
    engine::Ref<ScreenMove> screenMove;
    engine::Ref<ScreenShake> screenShake;

    GameManager() { Initialize(this); }

    int Score() const { return _score; }
    /// Shows it and leaves it in the mini games' collector.
    void Score(int value);
    /// The level: at least 1.
    int GetCurrentLevel() const;
    bool HavePreviousLevel() const { return currentLevel > 1; }
    bool HaveNextLevel() const { return GetCurrentLevel() < maxLevel; }
    bool isSuccess() const { return numTotalOfMove <= 0; }
    int GetMaxLevel() const { return maxLevel; }
    /// Raises only.
    void SetMaxLevel(int level);
    void SetCurrentLevel(int level) { currentLevel = level; }

    /// A hit.
    void MoveDone();
    /// Runs once: later misses, in the same frame or while the lock shakes, do nothing.
    void GameOver();
    void LevelCleared();
    /// The level buttons: the next level or the one before.
    void OnClick(bool isNext);
    /// The first tap of a level set the needle off.
    void OnNeedleStarted();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void SetNewGame();
    void Play(const std::shared_ptr<engine::AudioClip>& clip);
    void ShowLevelButtons();
    void SetShackle(float degrees);
    engine::Routine ClearSequence();
    engine::Routine StartNewLevel();
    engine::Routine GameOverSequence();

    int _score = 0;
    /// The level buttons answer only while attached (between a level's set-up and its change).
    bool levelButtonsAttached_ = false;
};

}  // namespace MiniGames::Games::StopTheLock
