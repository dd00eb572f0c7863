/*
 * Passes scores between the mini games and the coin collector, tracing changes.
 */
#include "game/minigames/common/MiniGameScore.h"

#include "engine/core/Runtime.h"
#include "game/foundation/CoinCollector.h"

namespace MiniGameScore {

int Collected() { return CoinCollector::GetScore(); }

void Report(int score) {
    // An unchanged score, such as the first board's or a repeat at game over, leaves no trace
    // entry.
    if (score == CoinCollector::GetScore()) return;
    CoinCollector::UpdateScore(score);
    if (engine::Runtime* runtime = engine::Runtime::TryCurrent())
        runtime->GetTrace().Write("minigame_score", {{"scene", runtime->GetScenes().ActiveSceneName()}, {"score", score}});
}

}  // namespace MiniGameScore
