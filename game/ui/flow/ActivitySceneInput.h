#pragma once
#include <functional>

#include "game/foundation/BackPress.h"

/// The back key in an activity scene: may first ask for a rating (once a visit, never while
/// eating), then closes the top panel, shows again the panel the activity came from, or goes home.
class ActivitySceneInput : public BackPress {
public:
    /// The rating request was already offered in this visit of the scene.
    bool hasShownRateUs = false;

    /// The rate-us task, through the two operations used here (its owner wires them).
    struct RateUsTaskHooks {
        std::function<bool()> CanStart;
        std::function<void()> StartTask;
    };
    /// Shared by every visit of a run.
    static RateUsTaskHooks& RateUsTask();

    /// The scene manager and the eating scenes, reached through these so the back key works
    /// before (and without) them. Absent hooks read as "nothing there".
    struct Services {
        /// MySceneManager::Instance()->LoadScene("Start", OTHERS, true).
        std::function<void()> LoadHome;
        /// True while an eating-scene controller exists.
        std::function<bool()> IsEatingScene;
    };
    static Services& Hooks();

    void Execute() override;
};
