/*
 * Holds one JSON object of values and answers typed lookups from it, using the caller's fallback
 * for a missing or mistyped key. Load reads and parses a file, then passes the result to
 * SetValues, the single place where values are replaced, the warning memory is cleared and
 * listeners are told. A failed load takes the same path with an empty object, so it drops earlier
 * values too.
 */
#include "engine/services/RemoteConfig.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {
constexpr const char* TAG = "remote";
// Far more than the few keys the game reads; a larger file is not ours.
constexpr std::uintmax_t MAX_FILE_BYTES = 256 * 1024;
}  // namespace

std::optional<nlohmann::json> RemoteConfig::Parse(std::string_view text, std::string_view source) {
    // With exceptions turned off, bad text yields a discarded value, which the next line tests.
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        Log::Warning(TAG, std::string(source) + " is not a JSON object of keys; the built-in values apply");
        return std::nullopt;
    }
    return document;
}

void RemoteConfig::Load(const std::filesystem::path& file) {
    std::error_code ec;
    nlohmann::json values = nlohmann::json::object();
    if (!std::filesystem::exists(file, ec)) {
        Log::Info(TAG, "no " + file.string() + "; the built-in values apply");
    } else if (std::filesystem::file_size(file, ec) > MAX_FILE_BYTES || ec) {
        Log::Warning(TAG, file.string() + " is too large or unreadable; the built-in values apply");
    } else {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (std::optional<nlohmann::json> parsed = Parse(text.str(), file.string())) values = std::move(*parsed);
    }
    SetValues(std::move(values));
}

void RemoteConfig::SetValues(nlohmann::json values) {
    values_ = values.is_object() ? std::move(values) : nlohmann::json::object();
    // Warnings start afresh with each set of values. This and the flag come before the event, so
    // its handlers already see the new state.
    warned_.clear();
    fetched_ = true;
    UpdateCompleted.Raise();
}

// The pointer leads into values_, so it must not be kept past the next SetValues.
const nlohmann::json* RemoteConfig::GetValue(const std::string& key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : &*it;
}

std::string RemoteConfig::GetString(const std::string& key, const std::string& fallback) const {
    const nlohmann::json* value = GetValue(key);
    if (!value) return fallback;
    if (!value->is_string()) {
        WrongType(key, "text");
        return fallback;
    }
    return value->get<std::string>();
}

bool RemoteConfig::GetBool(const std::string& key, bool fallback) const {
    const nlohmann::json* value = GetValue(key);
    if (!value) return fallback;
    if (value->is_boolean()) return value->get<bool>();
    // The texts must match exactly: "True" or the number 1 gives a warning and the fallback.
    if (value->is_string() && (*value == "true" || *value == "false")) return *value == "true";
    WrongType(key, "true or false");
    return fallback;
}

void RemoteConfig::WrongType(const std::string& key, const char* wanted) const {
    // insert reports whether the key is new, so a key read every frame is logged once; GetString
    // and GetBool share this memory.
    if (warned_.insert(key).second)
        Log::Warning(TAG, "\"" + key.substr(0, 80) + "\" is not " + wanted + "; its built-in value applies");
}

RemoteConfig& RemoteConfig::For(Runtime& runtime) {
    if (RemoteConfig* config = runtime.Get<RemoteConfig>()) return *config;
    return Install(runtime, std::make_unique<RemoteConfig>());
}

RemoteConfig& RemoteConfig::Install(Runtime& runtime, std::unique_ptr<RemoteConfig> config) {
    return runtime.Own(std::move(config));
}

}  // namespace engine
