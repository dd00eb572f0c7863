#pragma once

/// The mini games' running score: what they collected since the child last came home, claimed
/// as coins there. Kept in the key-value store (committed by its autosave), so coins collected
/// and not yet claimed are still there after a quit.
class CoinCollector {
public:
    /// Stored key of the score.
    static constexpr const char* KEY = "CoinCollector_coinsEarned";

    /// Sets the score (it does not add); a negative score is kept as 0.
    static void UpdateScore(int score);
    static void ResetScore();
    /// 0 when nothing was collected or the stored score is not a sound count.
    static int GetScore();
};
