#pragma once

#include <functional>

/// What the simulated ad networks put on screen: the game's own content, never a stranger's.
class IAdScreens {
public:
    virtual ~IAdScreens() = default;
    /// The "little break" card; `onClosed` runs once after its close button is pressed.
    virtual void ShowBreakCard(std::function<void()> onClosed) = 0;
    /// The boy's rewarded clip; `onClosed(true)` when it played to its end, `false` when it was cut short.
    virtual void ShowRewardedClip(std::function<void(bool watchedToEnd)> onClosed) = 0;
    /// True when the house promotion has something to show.
    virtual bool HousePromotionReady() const = 0;
    /// The full-screen house promotion; `onClosed` runs once when it is closed (at once when nothing is loaded).
    virtual void ShowHousePromotion(std::function<void()> onClosed) = 0;
};
