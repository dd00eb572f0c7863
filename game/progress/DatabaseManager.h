#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ScopedSubscription.h"

/// Keeps the statistics record in the store: counts the whole seconds spent in the scene shown,
/// and writes the record every second of game time, before every save of the store and when the
/// game goes to the background or quits, so the store's own saves carry it to the disk.
class DatabaseManager : public engine::Component {
public:
    /// Seconds of game time between two writes of the record to the store.
    static constexpr double WRITE_EVERY_SECONDS = 1.0;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void OnAppPause(bool paused);
    void OnAppQuit();
    void OnSceneLoaded(const std::string& name);
    /// Adds to the scene shown the whole seconds of this visit not yet counted.
    void CountTimeSpent();
    void Write();
    /// Whole seconds since the scene shown was loaded.
    int VisitSeconds() const;
    double Now() const;

    std::string scene_;
    double enteredAt_ = 0.0;
    int countedSeconds_ = 0;
    double lastWrite_ = 0.0;
    engine::ScopedSubscription pause_;
    engine::ScopedSubscription quit_;
    engine::ScopedSubscription sceneLoaded_;
    engine::ScopedSubscription saving_;
};
