#include "engine/storage/StoreAutosave.h"

#include <algorithm>
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/storage/Database.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Storage.h"

namespace engine {

StoreAutosave::StoreAutosave(Database& database, KeyValueStore& store, const Time& time, SceneManager& scenes)
    : database_(database), store_(store), time_(time), scenes_(scenes) {
    sceneLoaded_ = scenes_.SceneLoaded.Subscribe([this](const std::string&) { sceneJustLoaded_ = true; });
}

StoreAutosave::~StoreAutosave() { scenes_.SceneLoaded.Unsubscribe(sceneLoaded_); }

StoreAutosave& StoreAutosave::For(Runtime& runtime) {
    if (StoreAutosave* autosave = runtime.FindSystem<StoreAutosave>()) return *autosave;
    Storage& storage = Storage::For(runtime);
    return runtime.AddSystem(
        std::make_unique<StoreAutosave>(storage.GetDatabase(), storage.GetStore(), runtime.GetTime(), runtime.GetScenes()));
}

void StoreAutosave::Step(FramePhase phase) {
    // After the frame's scene activation, so what the new scene's listeners wrote is included.
    if (phase != FramePhase::Cleanup) return;
    if (sceneJustLoaded_) {
        Commit();
        return;
    }
    // The wallet's changes wait here too when they found the save busy.
    if (!database_.HasChanges()) {
        changedAt_.reset();
        return;
    }
    if (!changedAt_) changedAt_ = time_.TimeSinceStart();
    if (time_.TimeSinceStart() - *changedAt_ >= wait_) Commit();
}

void StoreAutosave::Commit() {
    sceneJustLoaded_ = false;
    // A commit that did not go through keeps its changes for the next try; one that found the
    // save busy tries again as soon as any other, a refused one less and less often.
    changedAt_.reset();
    wait_ = store_.Commit() == SaveOutcome::Failed ? std::min(wait_ * 2.0, MAX_RETRY_SECONDS) : DELAY_SECONDS;
}

}  // namespace engine
