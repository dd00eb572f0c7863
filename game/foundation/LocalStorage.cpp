/*
 * Puts typed reads and writes over the runtime's key-value store and does the bookkeeping of a
 * run's first use. The getters and setters pass through EnsureRunStarted, which starts the
 * autosave, counts the session and then works out the days since install. Booleans and dates are
 * built on the integer and string calls with a suffixed key. Integer and float reads of the wrong
 * kind give the caller's default once the damaged value has been copied aside.
 */
#include "game/foundation/LocalStorage.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Storage.h"
#include "engine/storage/StoreAutosave.h"
#include "game/foundation/CurrentSessionStats.h"
#include "game/foundation/Provided.h"
#include "game/foundation/providers/IItemCatalogue.h"

namespace {
constexpr const char* SESSION_COUNTER = "SessionCounter";
constexpr const char* INSTALL_TIME = "InstallTimeStamp_";
constexpr const char* DAYS_SINCE_INSTALLED = "DaysSinceInstalled";
// The daily bonus's time stamp: set on the first run so the first bonus comes a day later.
constexpr const char* LAST_BONUS_TIME = "_LastBonusTime";
constexpr int SECONDS_PER_DAY = 86400;
// A value found damaged is copied under its key + this before the key is written again.
constexpr const char* DAMAGED_SUFFIX = "_damaged";

// Id of the run whose start was already handled. It outlives a run, so comparing ids lets each new
// run in the same process do its own start.
std::uint64_t startedRun = 0;
// Keys reported damaged in this run: each is said once.
std::set<std::string> reported;

// Looked up on each call rather than kept, so the store follows the current run.
engine::KeyValueStore& Store() { return engine::Storage::For(engine::Runtime::Current()).GetStore(); }

void ReportDamaged(const std::string& key, const std::string& what) {
    // insert reports false for a key already in the set, so the copy is made once per run and a
    // later report cannot overwrite it.
    if (!reported.insert(key).second) return;
    Store().CopyValue(key, key + DAMAGED_SUFFIX);
    engine::Log::Warning("storage", "'" + key + "' holds " + what + "; kept as '" + key + DAMAGED_SUFFIX + "' and read as the default");
}

// A count: never negative, at most the 32-bit maximum; a count written as text is read when it is one.
std::int64_t ReadCount(const std::string& key) {
    // Read as 64 bits so that a count too large for 32 can be capped: 3000000000 becomes
    // 2147483647, while -5 is reported and becomes 0.
    if (const auto value = Store().GetInt64(key)) {
        if (*value >= 0) return std::min<std::int64_t>(*value, INT32_MAX);
        ReportDamaged(key, "a negative count");
        return 0;
    }
    if (!Store().HasKey(key)) return 0;
    ReportDamaged(key, "a value that is not a whole number");
    const std::string text = Store().GetString(key).value_or("");
    std::int64_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // The whole text must be used up: "12" gives 12, "12a" gives 0, and so does a number too large
    // for 64 bits.
    return error == std::errc() && end == text.data() + text.size() && count >= 0 ? std::min<std::int64_t>(count, INT32_MAX) : 0;
}
}  // namespace

void LocalStorage::EnsureRunStarted() {
    engine::Runtime& runtime = engine::Runtime::Current();
    if (startedRun == runtime.RunId()) return;
    // Marked before the work below, because SetDateTime and GetDateTime come back into this method
    // and would otherwise recurse without end.
    startedRun = runtime.RunId();
    reported.clear();
    engine::StoreAutosave::For(runtime);
    // Must come before the day count, which recognises the first run by a session count of 1.
    UpdateSessionCount();
    UpdateDaysSinceInstalled();
}

void LocalStorage::SetInt(const std::string& key, int value) {
    EnsureRunStarted();
    Store().SetInt(key, value);
}

int LocalStorage::GetInt(const std::string& key, int defaultAmount) {
    EnsureRunStarted();
    if (const auto value = Store().GetInt(key)) return *value;
    if (Store().HasKey(key)) ReportDamaged(key, "a value that is not a whole number");
    return defaultAmount;
}

void LocalStorage::SetFloat(const std::string& key, float value) {
    EnsureRunStarted();
    Store().SetFloat(key, value);
}

float LocalStorage::GetFloat(const std::string& key, float defaultAmount) {
    EnsureRunStarted();
    if (const auto value = Store().GetFloat(key)) return *value;
    if (Store().HasKey(key)) ReportDamaged(key, "a value that is not a number");
    return defaultAmount;
}

void LocalStorage::SetString(const std::string& key, const std::string& val) {
    EnsureRunStarted();
    Store().SetString(key, val);
}

std::string LocalStorage::GetString(const std::string& val) {
    EnsureRunStarted();
    return Store().GetString(val).value_or("");
}

void LocalStorage::SetBool(const std::string& key, bool isTrue) { SetInt(key + "_bool", isTrue ? 1 : 0); }

bool LocalStorage::GetBool(const std::string& key) { return GetInt(key + "_bool", 0) == 1; }

void LocalStorage::SetDateTime(const std::string& key, UtcTime Val) { SetString(key + "_date", DateUtils::Format(Val)); }

UtcTime LocalStorage::GetDateTime(const std::string& key) {
    EnsureRunStarted();
    UtcTime value = DateUtils::UtcNow();
    if (const auto text = Store().GetString(key + "_date")) {
        if (const auto parsed = DateUtils::Parse(*text)) value = *parsed;
        else engine::Log::Warning("storage", "unreadable date under '" + key + "'; using now");
    }
    // Written back in every case, so a missing date is fixed at its first read and later reads
    // measure from that moment.
    SetDateTime(key, value);
    return value;
}

bool LocalStorage::HasKey(const std::string& val) {
    EnsureRunStarted();
    return Store().HasKey(val) || Store().HasKey(val + "_bool") || Store().HasKey(val + "_date");
}

void LocalStorage::SetExternalURLRewardGranted(const std::string& val, bool isTrue) { SetBool("ExternalURLReward_" + val, isTrue); }

bool LocalStorage::GetIsExternalURLRewardGranted(const std::string& val) { return GetBool("ExternalURLReward_" + val); }

int LocalStorage::GetSessionCount() { return GetInt(SESSION_COUNTER, 0); }

void LocalStorage::UpdateSessionCount() {
    // The sum is made in 64 bits, so a full counter stays at the maximum. A counter read as 0
    // becomes 1, which UpdateDaysSinceInstalled takes as the first run.
    Store().SetInt(SESSION_COUNTER, std::min<std::int64_t>(ReadCount(SESSION_COUNTER) + 1, INT32_MAX));
}

void LocalStorage::UpdateDaysSinceInstalled() {
    const UtcTime now = DateUtils::UtcNow();
    if (Store().GetInt(SESSION_COUNTER).value_or(0) == 1) {
        SetDateTime(INSTALL_TIME, now);
        SetDateTime(LAST_BONUS_TIME, now);
        Store().SetInt(DAYS_SINCE_INSTALLED, 0);
        return;
    }
    // The absolute difference keeps the day count non-negative when the clock is set to before the
    // install. 200000 seconds give 2 whole days.
    const std::int32_t seconds = DateUtils::DifferenceInTimeFromNow(INSTALL_TIME, true);
    if (seconds != 0) {
        Store().SetInt(DAYS_SINCE_INSTALLED, seconds / SECONDS_PER_DAY);
        return;
    }
    // A difference of 0 is also what a missing or unreadable install date gives, since GetDateTime
    // then answers now; counting starts from here.
    SetDateTime(INSTALL_TIME, now);
    Store().SetInt(DAYS_SINCE_INSTALLED, 0);
}

void LocalStorage::ResetGame() {
    if (IItemCatalogue* items = Provided<IItemCatalogue>()) items->RemoveCoinBoughtItems();
    else engine::Log::Warning("storage", "no item catalogue to tell the bought items; every item is kept");
    // Done with or without a catalogue, so IsOpened answers false for every scene until it is
    // added again.
    CurrentSessionStats::Clear();
}

void LocalStorage::Save() {
    // Ensures that the session and day counts are part of the flush even when saving is the run's
    // first use.
    EnsureRunStarted();
    Store().Save();
}
