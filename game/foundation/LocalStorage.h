#pragma once
#include <string>

#include "game/foundation/DateUtils.h"

/// The game's one facade over the key-value store. Booleans are 0/1 under key + "_bool",
/// dates are ISO 8601 UTC text under key + "_date". The first use in a run starts the store's
/// autosave and counts the session and the whole days since install. A stored value of the
/// wrong kind is said once in the log and kept under its key + "_damaged".
class LocalStorage {
public:
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultAmount);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultAmount);
    static void SetString(const std::string& key, const std::string& val);
    /// Empty text when missing.
    static std::string GetString(const std::string& val);
    static void SetBool(const std::string& key, bool isTrue);
    /// True only when the stored integer is exactly 1.
    static bool GetBool(const std::string& key);
    static void SetDateTime(const std::string& key, UtcTime Val);
    /// A missing or unreadable date reads as now, and now is stored under the key.
    static UtcTime GetDateTime(const std::string& key);
    /// True if val, val + "_bool" or val + "_date" exists.
    static bool HasKey(const std::string& val);
    static void SetExternalURLRewardGranted(const std::string& val, bool isTrue);
    static bool GetIsExternalURLRewardGranted(const std::string& val);
    static int GetSessionCount();
    static void UpdateSessionCount();
    static void UpdateDaysSinceInstalled();
    /// Starting over after the last level: bought items go (through the item catalogue, when
    /// there is one), coins, keys and the record stay.
    static void ResetGame();
    /// Flushes the store to disk.
    static void Save();

private:
    static void EnsureRunStarted();
};
