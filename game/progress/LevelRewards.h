#pragma once

/// What each level pays and where the ladder of levels ends.
namespace LevelRewards {

/// Reaching this level shows the top-of-the-ladder choice instead of a reward, so levels 1 to
/// 31 are played.
constexpr int MAX_LEVEL = 32;
/// Where play goes on when the child keeps going at the top instead of starting over.
constexpr int CONTINUE_LEVEL = 30;
/// Passing this level for the first time leads to the birthday party.
constexpr int BIRTHDAY_LEVEL = 10;
/// Every fourth level is a bonus level.
constexpr int BONUS_EVERY = 4;
constexpr int BONUS_FACTOR = 4;

/// Coins for completing `level`, before any bonus: 50 for level 1, ten more for each level after.
constexpr int CompletionAmount(int level) { return 40 + 10 * level; }
constexpr bool HasBonus(int level) { return level > 0 && level % BONUS_EVERY == 0; }
/// What completing `level` pays: the amount, four times over on a bonus level.
constexpr int Reward(int level) { return CompletionAmount(level) * (HasBonus(level) ? BONUS_FACTOR : 1); }

}  // namespace LevelRewards
