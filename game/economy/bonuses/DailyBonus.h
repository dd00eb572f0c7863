#pragma once
#include <string>

#include "game/foundation/IReward.h"

/// The daily bonus: 200 coins at most once a day, from the second run on. The day counts from
/// the offer, not from the acceptance, and the time since the offer is taken either way round,
/// so a clock set back by more than a day makes the bonus due too (stored saves rely on it).
class DailyBonus : public IReward {
public:
    static constexpr const char* LAST_BONUS_KEY = "_LastBonusTime";
    static constexpr int COINS = 200;
    /// The bonus is due once more than this many whole seconds have passed since the last offer.
    static constexpr int WAIT_SECONDS = 86399;

    /// `coinsImage`: the picture its dialog shows.
    explicit DailyBonus(std::string coinsImage) : coinsImage_(std::move(coinsImage)) {}

    /// Never in the first run; a missing time stamp is set to now and the bonus waits a day.
    bool HasCompleted() override;
    /// Starts the next day's wait, then the dialog; accepting pays the coins and reminds the
    /// child to come back tomorrow, after which the home boy moves again.
    void GiveReward() override;

    /// Stores now (UTC) as the time of the last offer.
    static void SetLastBonusTime();

private:
    // What accepting does; also the way out when there are no dialogs to ask.
    static void Accept();

    std::string coinsImage_;
};
