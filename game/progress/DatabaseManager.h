#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ScopedSubscription.h"

/// Keeps the statistics record in the store: counts the whole seconds spent in the scene shown,
/// and writes the record before every commit of the save, when the game goes to the background
/// or quits, and every half minute. Time spent is not earned: it rides on the commits of what
/// is, and alone it makes the disk write only twice a minute.
class DatabaseManager : public engine::Component {
public:
    /// Seconds of game time between two writes of the record that nothing else made.
    static constexpr double WRITE_EVERY_SECONDS = 30.0;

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
