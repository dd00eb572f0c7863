#include "game/foundation/LocalStorage.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/storage/KeyValueStore.h"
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

std::uint64_t startedRun = 0;

engine::KeyValueStore& Store() { return engine::Runtime::Current().GetStore(); }
}  // namespace

void LocalStorage::EnsureRunStarted() {
    const std::uint64_t run = engine::Runtime::Current().RunId();
    if (startedRun == run) return;
    startedRun = run;
    UpdateSessionCount();
    UpdateDaysSinceInstalled();
}

void LocalStorage::SetInt(const std::string& key, int value) {
    EnsureRunStarted();
    Store().SetInt(key, value);
}

int LocalStorage::GetInt(const std::string& key, int defaultAmount) {
    EnsureRunStarted();
    return Store().GetInt(key).value_or(defaultAmount);
}

void LocalStorage::SetFloat(const std::string& key, float value) {
    EnsureRunStarted();
    Store().SetFloat(key, value);
}

float LocalStorage::GetFloat(const std::string& key, float defaultAmount) {
    EnsureRunStarted();
    return Store().GetFloat(key).value_or(defaultAmount);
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

void LocalStorage::UpdateSessionCount() { Store().SetInt(SESSION_COUNTER, Store().GetInt(SESSION_COUNTER).value_or(0) + 1); }

void LocalStorage::UpdateDaysSinceInstalled() {
    const UtcTime now = DateUtils::UtcNow();
    if (Store().GetInt(SESSION_COUNTER).value_or(0) == 1) {
        SetDateTime(INSTALL_TIME, now);
        SetDateTime(LAST_BONUS_TIME, now);
        Store().SetInt(DAYS_SINCE_INSTALLED, 0);
        return;
    }
    const std::int32_t seconds = DateUtils::DifferenceInTimeFromNow(INSTALL_TIME, true);
    if (seconds != 0) {
        Store().SetInt(DAYS_SINCE_INSTALLED, seconds / SECONDS_PER_DAY);
        return;
    }
    SetDateTime(INSTALL_TIME, now);
    Store().SetInt(DAYS_SINCE_INSTALLED, 0);
}

void LocalStorage::ResetGame() {
    if (IItemCatalogue* items = Provided<IItemCatalogue>()) items->RemoveCoinBoughtItems();
    CurrentSessionStats::Clear();
}

void LocalStorage::Save() {
    EnsureRunStarted();
    Store().Save();
}
