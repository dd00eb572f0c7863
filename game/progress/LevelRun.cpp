/*
 * Keeps one level state per runtime, made by whoever asks first, and announces the new level when
 * the run starts again at 1.
 */
#include "game/progress/LevelRun.h"

#include <memory>

#include "engine/core/Runtime.h"
#include "game/foundation/LocalStorage.h"
#include "game/progress/LevelLadderPanel.h"
#include "game/progress/LevelProgress.h"

LevelRun& LevelRun::For(engine::Runtime& runtime) {
    if (LevelRun* kept = runtime.Get<LevelRun>()) return *kept;
    return runtime.Own<LevelRun, ILevels>(std::make_unique<LevelRun>());
}

void LevelRun::ShowStatusPanel(bool levelChanged) {
    if (LevelLadderPanel* ladder = LevelLadderPanel::Instance()) ladder->ShowStatusPanel(levelChanged);
}

void LevelRun::StartAgain() {
    // Set and stored before the event is raised, so a listener that reads either one finds 1.
    level = 1;
    LocalStorage::SetInt(LevelProgress::KEY, level);
    onLevelUp_.Raise(level, false);
}
