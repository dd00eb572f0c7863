#pragma once
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace engine {

class Runtime;

/// Values the game reads by key, each with a default of its own. On a desktop they come from
/// `remote-config.json` in the data folder (or the file given with --remote-config): one JSON
/// object of keys. A missing file or key leaves the default; a damaged file is logged and
/// every default applies.
class RemoteConfig {
public:
    static constexpr const char* FILE_NAME = "remote-config.json";

    /// The values of a document: its top-level object, or nothing (logged) when the text is
    /// not one.
    static std::optional<nlohmann::json> Parse(std::string_view text, std::string_view source);

    /// Takes the values of `file` (none when it is missing or damaged), then raises UpdateCompleted.
    void Load(const std::filesystem::path& file);
    /// Takes these values (an object; anything else counts as none), then raises UpdateCompleted.
    void SetValues(nlohmann::json values);

    /// The text under `key`; `fallback` when it is missing or not text (logged once per key).
    std::string GetString(const std::string& key, const std::string& fallback) const;
    /// The truth value under `key` (true/false, or the texts "true"/"false"); `fallback` otherwise.
    bool GetBool(const std::string& key, bool fallback) const;
    /// The raw value under `key`, for values with a shape of their own.
    const nlohmann::json* GetValue(const std::string& key) const;

    /// True once values were taken (from a file, even a missing one, or from a test).
    bool Fetched() const { return fetched_; }
    /// Raised each time values have been taken.
    Event<> UpdateCompleted;

    /// The configuration of this run: the one installed, else an empty one (every default
    /// applies) made on first use.
    static RemoteConfig& For(Runtime& runtime);
    static RemoteConfig& Install(Runtime& runtime, std::unique_ptr<RemoteConfig> config);

private:
    void WrongType(const std::string& key, const char* wanted) const;

    nlohmann::json values_ = nlohmann::json::object();
    bool fetched_ = false;
    mutable std::set<std::string> warned_;
};

}  // namespace engine
