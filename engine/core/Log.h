#pragma once
#include <filesystem>
#include <string_view>

namespace engine {

/// Diagnostic lines to standard error and, once a data directory is known, to bimbly.log.
/// The child never sees them.
class Log {
public:
    enum class Level { Debug, Info, Warning, Error };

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
    static void CloseFile();
};

}  // namespace engine
