#pragma once
#include "game/economy/bonuses/ITask.h"

/// The request to rate the game, throttled by run: never again once rated; after "not now"
/// not before the run after next; and only once the scene has been played for three minutes.
class RateUs : public ITask {
public:
    static constexpr const char* HAS_RATED_KEY = "HasRated";
    static constexpr const char* SESSION_KEY = "RateUsSession";
    /// Whole seconds of play in the current scene before the request may come.
    static constexpr int MIN_SCENE_SECONDS = 180;

    bool CanStart() override;
    /// Opens the rating dialog.
    void StartTask() override;

    /// The player chose to rate: the request never comes back (saved at once).
    static void OnRateUsClick();
    /// The player said no: the request waits until the run after next (saved at once).
    static void OnRateUsIgnored();
};
