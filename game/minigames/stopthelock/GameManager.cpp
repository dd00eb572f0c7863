/*
 * Runs the levels: counts down the hits, pays for a cleared level, and plays the opening, the
 * slide and the ending as routines. The needle reports its start, hits and misses here, and reads
 * gameIsStarted, isGameOver and numTotalOfMove to know whether it may turn. A cleared level passes
 * from LevelCleared through ClearSequence to StartNewLevel, while the level buttons go straight to
 * StartNewLevel.
 */
#include "game/minigames/stopthelock/GameManager.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "game/minigames/common/MiniGameScore.h"
#include "game/minigames/common/MiniGamesManager.h"
#include "game/minigames/stopthelock/ColorManager.h"
#include "game/minigames/stopthelock/DotPosition.h"
#include "game/minigames/stopthelock/Player.h"
#include "game/minigames/stopthelock/ScreenMove.h"
#include "game/minigames/stopthelock/ScreenShake.h"

namespace MiniGames::Games::StopTheLock {

void GameManager::OnStart() {
    levelButtonsAttached_ = false;
    SetNewGame();
    // SetNewGame leaves this false for the slide. The first level does not slide in, so it opens
    // for taps at once.
    gameIsStarted = true;
    Score(MiniGameScore::Collected());
}

void GameManager::OnDestroy() { MiniGameScore::Report(_score); }

void GameManager::Score(int value) {
    _score = value;
    if (engine::Text* text = _scoreText.Get()) text->SetText(std::to_string(value));
    MiniGameScore::Report(value);
}

// currentLevel is 0 until a level is cleared or chosen, and that reads as level 1.
int GameManager::GetCurrentLevel() const { return std::max(currentLevel, 1); }

void GameManager::SetMaxLevel(int level) { maxLevel = std::max(maxLevel, level); }

// On level 2 with a maxLevel of 3 both buttons show; at the first start, with maxLevel 0, neither
// does.
void GameManager::ShowLevelButtons() {
    if (engine::Button* previous = buttonPreviousLevel.Get()) previous->Host().SetActive(HavePreviousLevel());
    if (engine::Button* next = buttonNextLevel.Get()) next->Host().SetActive(HaveNextLevel());
}

void GameManager::SetNewGame() {
    ShowLevelButtons();
    levelButtonsAttached_ = true;
    isGameOver = false;
    const std::string level = std::to_string(GetCurrentLevel());
    if (engine::Text* centre = levelCenterScreen.Get()) centre->SetText(level);
    if (engine::Text* top = levelTopScreen.Get()) top->SetText(level);
    gameIsStarted = false;
    numTotalOfMove = GetCurrentLevel();
    SetShackle(0.0f);
    // The needle goes back to 0 before the dot is placed, because DoPosition measures its 30 to 90
    // degrees from the needle.
    if (Player* needle = player.Get()) needle->SetRotation(0.0f);
    if (DotPosition* d = dot.Get()) d->DoPosition();
}

void GameManager::SetShackle(float degrees) {
    if (lockRect) lockRect->HostTransform().LocalEulerAngles({0.0f, 0.0f, degrees});
}

void GameManager::Play(const std::shared_ptr<engine::AudioClip>& clip) {
    engine::AudioSource* source = _source.Get();
    if (!source || !clip) return;
    source->Clip(clip);
    source->Play();
    GetRuntime().GetTrace().Write("sound_played", {{"clip", clip->Name()}, {"player", "StopTheLock"}});
}

void GameManager::OnNeedleStarted() { Play(_tick); }

void GameManager::MoveDone() {
    if (isGameOver || numTotalOfMove <= 0) return;
    --numTotalOfMove;
    if (engine::Text* centre = levelCenterScreen.Get()) centre->SetText(std::to_string(numTotalOfMove));
    // On level 3 the count goes 2, 1, 0: two clicks, then the success sound and the clearing.
    if (numTotalOfMove > 0) return Play(_click);
    Play(_success);
    LevelCleared();
}

void GameManager::LevelCleared() {
    const int level = GetCurrentLevel();
    // Uses the level just cleared, read before currentLevel goes up: level 3 pays 15.
    Score(_score + level * SCOREINCREMENTALVAL);
    currentLevel = level + 1;
    SetMaxLevel(currentLevel);
    // A level button pressed while the lock opens would set up a second level over this one.
    levelButtonsAttached_ = false;
    StartRoutine(ClearSequence());
    if (ColorManager* colours = colorManager.Get()) colours->ChangeColor();
}

engine::Routine GameManager::ClearSequence() {
    const engine::Time& clock = GetRuntime().GetTime();
    double elapsed = 0.0;
    while (true) {
        elapsed += clock.DeltaTime();
        // Halfway, at 0.25 seconds, the shackle stands at -15 degrees. The test for the end comes
        // after this line, so the last step reaches the full -30.
        SetShackle(SHACKLE_OPEN * std::clamp(static_cast<float>(elapsed / SHACKLE_SECONDS), 0.0f, 1.0f));
        if (elapsed > SHACKLE_SECONDS) break;
        co_await engine::NextFrame();
    }
    co_await engine::Seconds(AFTER_SHACKLE);
    // Awaited, so the next level's texts and dot are set up only after this slide has ended.
    if (ScreenMove* slide = screenMove.Get()) co_await slide->Move(false);
    co_await StartNewLevel();
}

engine::Routine GameManager::StartNewLevel() {
    levelButtonsAttached_ = false;
    SetNewGame();
    if (ScreenMove* slide = screenMove.Get()) StartRoutine(slide->Move(true));
    while (screenMove && screenMove->isMoving) co_await engine::NextFrame();
    // Raised last: until the slide is over the needle takes no taps.
    gameIsStarted = true;
}

void GameManager::OnClick(bool isNext) {
    if (!levelButtonsAttached_ || isGameOver) return;
    levelButtonsAttached_ = false;
    currentLevel = GetCurrentLevel() + (isNext ? 1 : -1);
    // An earlier StartNewLevel may still be waiting for its slide; left running, it would open the
    // new level for taps by its own timing.
    StopAllRoutines();
    StartRoutine(StartNewLevel());
}

void GameManager::GameOver() {
    if (isGameOver) return;
    Play(_fail);
    // The needle's routine ends on seeing this flag, and MoveDone refuses further hits.
    isGameOver = true;
    levelButtonsAttached_ = false;
    StopAllRoutines();
    StartRoutine(GameOverSequence());
}

engine::Routine GameManager::GameOverSequence() {
    // The shake is awaited before the game area is hidden and the result handed over.
    if (ScreenShake* shake = screenShake.Get()) co_await shake->Shake(SHAKE_INTENSITY);
    if (theGame) theGame->Host().SetActive(false);
    MiniGameScore::Report(_score);
    if (MiniGamesManager* frame = MiniGamesManager::Instance()) frame->OnGameOver(_score);
}

}  // namespace MiniGames::Games::StopTheLock
