/*
 * Saves the store unasked in the Cleanup phase, either right after a scene has loaded or once
 * changes have waited wait_ seconds. A failed save doubles the wait up to a cap, and a successful
 * one brings the normal delay back.
 */
#include "engine/storage/StoreAutosave.h"

#include <algorithm>
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Storage.h"

namespace engine {

StoreAutosave::StoreAutosave(KeyValueStore& store, const Time& time, SceneManager& scenes)
    : store_(store), time_(time), scenes_(scenes) {
    sceneLoaded_ = scenes_.SceneLoaded.Subscribe([this](const std::string&) { sceneJustLoaded_ = true; });
}

StoreAutosave::~StoreAutosave() { scenes_.SceneLoaded.Unsubscribe(sceneLoaded_); }

StoreAutosave& StoreAutosave::For(Runtime& runtime) {
    if (StoreAutosave* autosave = runtime.FindSystem<StoreAutosave>()) return *autosave;
    return runtime.AddSystem(std::make_unique<StoreAutosave>(Storage::For(runtime).GetStore(), runtime.GetTime(), runtime.GetScenes()));
}

void StoreAutosave::Step(FramePhase phase) {
    // After the frame's scene activation, so what the new scene's listeners wrote is included.
    if (phase != FramePhase::Cleanup) return;
    if (sceneJustLoaded_) {
        // Runs even without unsaved changes, since listeners of Saving may still have state to put
        // in.
        Commit();
        return;
    }
    if (!store_.HasUnsavedChanges()) {
        changedAt_.reset();
        return;
    }
    // Counted from the first unsaved change, not the latest, so steady writing cannot put the save
    // off for good.
    if (!changedAt_) changedAt_ = time_.TimeSinceStart();
    if (time_.TimeSinceStart() - *changedAt_ >= wait_) Commit();
}

void StoreAutosave::Commit() {
    sceneJustLoaded_ = false;
    // A failed commit keeps its changes for the next try.
    changedAt_.reset();
    wait_ = store_.Save() ? DELAY_SECONDS : std::min(wait_ * 2.0, MAX_RETRY_SECONDS);
}

}  // namespace engine
