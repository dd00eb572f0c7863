#pragma once
#include <cstddef>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Finds and reads content files (art, sounds, texts) below the asset folder. Asset names are
/// relative paths that stay inside it: an absolute name or one with a ".." part is refused.
class Assets {
public:
    /// Larger text assets are refused: none of ours comes near, and a huge one would stall the boot.
    static constexpr std::size_t MAX_TEXT_BYTES = 8u << 20;

    Assets() = default;
    explicit Assets(std::filesystem::path root) : root_(std::move(root)) {}
    const std::filesystem::path& Root() const { return root_; }
    /// The full path of an asset, or nothing (and a log line) when it is missing or refused.
    std::optional<std::filesystem::path> Resolve(std::string_view relative) const;
    /// False for a missing asset; a refused name also logs a line.
    bool Exists(std::string_view relative) const;
    /// The whole file, or nothing (and one log line) when it is missing, refused, unreadable or too large.
    std::optional<std::string> ReadText(std::string_view relative) const;
    /// The parsed document, or nothing (and one log line) when ReadText fails or the text is not JSON.
    std::optional<nlohmann::json> ReadJson(std::string_view relative) const;

    /// True for a name that cannot leave the asset folder: relative, with no ".." part.
    static bool IsConfined(std::string_view relative);

    /// --assets DIR, else assets/ beside the program, else the installed data folder found from the
    /// program's own folder (../share/bimbly-boy), else the source tree's.
    static std::filesystem::path Locate(const std::filesystem::path& requested, const std::filesystem::path& programDir);

private:
    bool Admits(std::string_view relative) const;

    std::filesystem::path root_;
};

}  // namespace engine
