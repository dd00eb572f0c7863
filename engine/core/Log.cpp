/*
 * Turns a level, tag and message into one escaped line and sends it to standard error and to the
 * log file. Write builds the line first, then under the mutex either counts it as a repeat or
 * passes the pending count and the new line to Emit, which stamps file lines and rotates the file.
 * The shared state is one LogFile reached through State(), and its mutex must be held while Emit
 * or EmitRepeats runs. OpenFile and CloseFile take that mutex themselves.
 */
#include "engine/core/Log.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <string>
#include <system_error>

namespace engine {

namespace {
bool debugEnabled = true;
Log::Level consoleLevel = Log::Level::Info;

/// The log file with what it needs to rotate and to fold repeated lines.
struct LogFile {
    std::mutex mutex;
    std::FILE* file = nullptr;
    std::filesystem::path path;
    // Bytes in the file, stamps included, counted here so that Emit need not ask the file system
    // for each line.
    std::uintmax_t size = 0;
    std::string lastLine;  // level, tag and message of the last line, without its stamp
    Log::Level lastLevel = Log::Level::Info;
    std::uint64_t repeats = 0;
};
// Built on first use, so a line logged while other statics are still being constructed finds it
// ready.
LogFile& State() {
    static LogFile state;
    return state;
}

const char* LevelName(Log::Level level) {
    switch (level) {
        case Log::Level::Debug: return "debug";
        case Log::Level::Info: return "info";
        case Log::Level::Warning: return "warning";
        case Log::Level::Error: return "error";
    }
    return "?";
}

std::string Stamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    std::snprintf(text + n, sizeof text - n, ".%03dZ ", static_cast<int>(millis));
    return text;
}

void Emit(LogFile& log, Log::Level level, const std::string& line) {
    if (level >= consoleLevel) std::fputs(line.c_str(), stderr);
    if (!log.file) return;
    if (log.size + line.size() > Log::MAX_FILE_BYTES) {
        // One old file is kept: the newest megabyte before this one.
        std::fclose(log.file);
        std::filesystem::path old = log.path;
        old += ".1";
        std::error_code ec;
        std::filesystem::rename(log.path, old, ec);
        // A failed rename leaves the full file in place, so it is appended to instead of emptied,
        // and its size is read again.
        log.file = std::fopen(log.path.c_str(), ec ? "a" : "w");
        log.size = ec ? std::filesystem::file_size(log.path, ec) : 0;
        if (!log.file) return;
    }
    const std::string stamped = Stamp() + line;
    std::fputs(stamped.c_str(), log.file);
    // Flushed line by line, so a crash right afterwards does not lose what was logged.
    std::fflush(log.file);
    log.size += stamped.size();
}

// Goes through Emit and not Write, so the count line is neither folded nor remembered as the last
// line.
void EmitRepeats(LogFile& log) {
    if (log.repeats == 0) return;
    const std::string count = Log::WithThousands(log.repeats);
    log.repeats = 0;
    Emit(log, log.lastLevel, std::string("[") + LevelName(log.lastLevel) + "] log: \u2026 " + count + " more of the line above\n");
}
}  // namespace

std::string Log::Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\\': out += "\\\\"; break;
            default:
                // Bytes from 0x80 up pass unchanged, which keeps UTF-8 text intact; a byte 0x1b
                // becomes \x1b.
                if (c < 0x20 || c == 0x7f) {
                    char hex[8];
                    std::snprintf(hex, sizeof hex, "\\x%02x", c);
                    out += hex;
                } else {
                    out += ch;
                }
        }
    }
    return out;
}

std::string Log::WithThousands(std::uint64_t value) {
    const std::string digits = std::to_string(value);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where a multiple of three digits is left: for 1234567 at i = 1 (six
        // left) and i = 4 (three left), giving 1,234,567.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// The home folder as "~", so a log shared for help does not carry the user's name in its paths.
static std::string WithoutHome(std::string_view message) {
    std::string text(message);
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/' || home[1] == '\0') return text;
    std::string prefix = home;
    while (prefix.size() > 1 && prefix.back() == '/') prefix.pop_back();
    // The closing slash makes the match end at a whole folder name: /home/me/ does not match
    // inside /home/mel/.
    prefix += "/";
    for (std::size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at + 2)) text.replace(at, prefix.size(), "~/");
    return text;
}

void Log::Write(Level level, std::string_view tag, std::string_view message) {
    if (level == Level::Debug && !debugEnabled) return;
    const std::string line = std::string("[") + LevelName(level) + "] " + Escape(tag) + ": " + Escape(WithoutHome(message)) + "\n";
    LogFile& log = State();
    const std::lock_guard lock(log.mutex);
    if (line == log.lastLine && level == log.lastLevel) {
        ++log.repeats;
        return;
    }
    EmitRepeats(log);
    log.lastLine = line;
    log.lastLevel = level;
    Emit(log, level, line);
}

void Log::SetDebugEnabled(bool enabled) { debugEnabled = enabled; }
bool Log::DebugEnabled() { return debugEnabled; }
void Log::SetConsoleLevel(Level level) { consoleLevel = level; }

void Log::OpenFile(const std::filesystem::path& path) {
    // Must come before the lock below: CloseFile locks the same mutex, which is not recursive.
    CloseFile();
    LogFile& log = State();
    {
        const std::lock_guard lock(log.mutex);
        log.file = std::fopen(path.c_str(), "a");
        log.path = path;
        std::error_code ec;
        log.size = log.file ? std::filesystem::file_size(path, ec) : 0;
    }
    if (!log.file) Write(Level::Warning, "log", "cannot open " + path.string());
}

void Log::CloseFile() {
    LogFile& log = State();
    const std::lock_guard lock(log.mutex);
    EmitRepeats(log);
    // Forgotten so that the first line after a reopen is written in full, even if it equals the
    // last one before.
    log.lastLine.clear();
    if (log.file) std::fclose(log.file);
    log.file = nullptr;
}

}  // namespace engine
