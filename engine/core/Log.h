#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// Diagnostic lines to standard error and, once a data directory is known, to bimbly.log.
/// The child never sees them. File lines carry a UTC time stamp; control characters from
/// outside text are escaped so no text can forge a line; a line repeated back to back is
/// written once, then counted ("… 7,972 more"); past 1 MB the file starts afresh, keeping one
/// old file (bimbly.log.1).
class Log {
public:
    enum class Level { Debug, Info, Warning, Error };
    static constexpr std::uintmax_t MAX_FILE_BYTES = 1024 * 1024;

    static void Debug(std::string_view tag, std::string_view message) { Write(Level::Debug, tag, message); }
    static void Info(std::string_view tag, std::string_view message) { Write(Level::Info, tag, message); }
    static void Warning(std::string_view tag, std::string_view message) { Write(Level::Warning, tag, message); }
    static void Error(std::string_view tag, std::string_view message) { Write(Level::Error, tag, message); }

    static void Write(Level level, std::string_view tag, std::string_view message);
    /// Debug lines are dropped while this is off.
    static void SetDebugEnabled(bool enabled);
    static bool DebugEnabled();
    /// Lines below this level do not reach standard error (they still reach the file).
    static void SetConsoleLevel(Level level);
    static void OpenFile(const std::filesystem::path& file);
    /// Writes what is still counted, then closes the file.
    static void CloseFile();

    /// `text` with newlines, tabs, backslashes and other control characters as escapes.
    static std::string Escape(std::string_view text);
    /// 7972 as "7,972".
    static std::string WithThousands(std::uint64_t value);
};

}  // namespace engine
