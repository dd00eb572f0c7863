#pragma once
#include <functional>
#include <string>

/// What the coin gifts share: the festive pictures and jingle of their dialogs, paying the
/// coins, and letting the home boy move again once a gift is over.
namespace BonusCheer {

/// A present spilling coins, for the first-run gift.
inline constexpr const char* GIFT_PICTURE = "art/ui/coins_gift.svg";
/// A heap of coins, for the daily bonus and the mini-game claim.
inline constexpr const char* COINS_PICTURE = "art/ui/coins_pile.svg";
/// A night's moon and a present after it, for "come back tomorrow".
inline constexpr const char* TOMORROW_PICTURE = "art/ui/tomorrow.svg";
inline constexpr const char* JINGLE = "sounds/ui/bonus.wav";

/// The jingle through the menu sounds (silent when they are muted or absent).
void PlayJingle();
/// Adds `coins` to the wallet of the current run, committed with what `record` writes to the
/// store (the gift marked taken, the collected coins emptied); false when the save could not
/// keep them, and then `record`'s writes are taken back too.
bool PayCoins(int coins, const std::function<void()>& record = {});
/// The home boy's animation comes back on (no boy: nothing happens).
void ResumeHomeCharacter();

}  // namespace BonusCheer
