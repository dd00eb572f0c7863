#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

/// Finds content files (art, sounds, texts) below the asset folder.
class Assets {
public:
    Assets() = default;
    explicit Assets(std::filesystem::path root) : root_(std::move(root)) {}
    const std::filesystem::path& Root() const { return root_; }
    /// The full path of an asset, or nothing (and a log line) when it is missing.
    std::optional<std::filesystem::path> Resolve(std::string_view relative) const;
    bool Exists(std::string_view relative) const;

    /// --assets DIR, else assets/ beside the program, else the source tree's, else the installed data folder.
    static std::filesystem::path Locate(const std::filesystem::path& requested, const std::filesystem::path& programDir);

private:
    std::filesystem::path root_;
};

}  // namespace engine
