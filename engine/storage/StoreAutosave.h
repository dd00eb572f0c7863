#pragma once
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/System.h"

namespace engine {

class Database;
class KeyValueStore;
class Runtime;
class SceneManager;
class Time;

/// Commits the save at every scene load and a second of game time after the first change not
/// yet written, so a crash or a kill loses at most the last two seconds of play and the
/// disk sees at most one debounced commit a second. Pause and quit commit on their own.
class StoreAutosave : public System {
public:
    /// Seconds of game time a change waits, gathering the changes that follow it.
    static constexpr double DELAY_SECONDS = 1.0;
    /// After a refused commit (a full disk) the next waits twice as long, up to this, so the
    /// disk is not asked every second; a commit that found the save busy is tried again a second later.
    static constexpr double MAX_RETRY_SECONDS = 60.0;

    StoreAutosave(Database& database, KeyValueStore& store, const Time& time, SceneManager& scenes);
    ~StoreAutosave() override;
    StoreAutosave(const StoreAutosave&) = delete;
    StoreAutosave& operator=(const StoreAutosave&) = delete;

    /// The autosave of this run, made on first use.
    static StoreAutosave& For(Runtime& runtime);

    void Step(FramePhase phase) override;

private:
    void Commit();

    Database& database_;
    KeyValueStore& store_;
    const Time& time_;
    SceneManager& scenes_;
    Subscription sceneLoaded_;
    bool sceneJustLoaded_ = false;
    std::optional<double> changedAt_;
    double wait_ = DELAY_SECONDS;
};

}  // namespace engine
