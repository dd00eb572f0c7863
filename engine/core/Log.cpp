#include "engine/core/Log.h"

#include <cstdio>
#include <ctime>
#include <string>

namespace engine {

namespace {
bool debugEnabled = true;
Log::Level consoleLevel = Log::Level::Info;
std::FILE* file = nullptr;

const char* LevelName(Log::Level level) {
    switch (level) {
        case Log::Level::Debug: return "debug";
        case Log::Level::Info: return "info";
        case Log::Level::Warning: return "warning";
        case Log::Level::Error: return "error";
    }
    return "?";
}
}  // namespace

void Log::Write(Level level, std::string_view tag, std::string_view message) {
    if (level == Level::Debug && !debugEnabled) return;
    const std::string line = std::string("[") + LevelName(level) + "] " + std::string(tag) + ": " + std::string(message) + "\n";
    if (level >= consoleLevel) std::fputs(line.c_str(), stderr);
    if (file) {
        std::fputs(line.c_str(), file);
        std::fflush(file);
    }
}

void Log::SetDebugEnabled(bool enabled) { debugEnabled = enabled; }
bool Log::DebugEnabled() { return debugEnabled; }
void Log::SetConsoleLevel(Level level) { consoleLevel = level; }

void Log::OpenFile(const std::filesystem::path& path) {
    CloseFile();
    file = std::fopen(path.c_str(), "a");
    if (!file) Write(Level::Warning, "log", "cannot open " + path.string());
}

void Log::CloseFile() {
    if (file) std::fclose(file);
    file = nullptr;
}

}  // namespace engine
