#pragma once
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/storage/Database.h"
#include "engine/storage/KeyValueStore.h"

namespace e2e {

/// Runs the real `bimbly` program and reads back what it left behind.
struct ProgramRun {
    /// Put before the program, runs it in a real window on a virtual X server, its sound going to
    /// a device that only keeps time.
    static constexpr const char* IN_A_WINDOW = "SDL_AUDIODRIVER=dummy xvfb-run -a";
    /// The window's size for such runs: what they check does not depend on it (taps are fractions
    /// of the screen), and the window's drawing costs by the pixel.
    static constexpr const char* WINDOW_SIZE = "--size 640x360";
    /// As IN_A_WINDOW, on a virtual screen of 1280x1024: another shape than the game's own.
    static constexpr const char* ON_A_1280x1024_SCREEN = "SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1280x1024x24'";

#if defined(__SANITIZE_ADDRESS__)
    static constexpr bool SANITIZED = true;
#else
    static constexpr bool SANITIZED = false;
#endif

    /// Why this machine cannot run the program in a window, or nothing when it can.
    static std::string WhyNoWindow() {
        if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) return "no xvfb-run: install xvfb and xauth to run the window";
        return "";
    }

    /// Why a headless visit is not replayed in a window here, or nothing. The sanitizer build
    /// leaves the replays to the normal build: it plays the same visits headless, and its own
    /// window run covers the window's code, at a fraction of the replays' cost.
    static std::string WhyNoWindowReplay() {
        if (SANITIZED) return "the sanitizer build replays no visit in a window";
        return WhyNoWindow();
    }

    /// Why the whole day's play is not run here, or nothing. The sanitizer build plays each room
    /// in its own visit; the day strung together is what the normal build checks, at a tenth of
    /// the cost.
    static std::string WhyNoWholeDay() { return SANITIZED ? "the sanitizer build plays each room in its own visit" : ""; }

    /// Photos a run saves go to `dir`/Pictures, never to the user's own folder.
    static std::string PicturesIn(const std::filesystem::path& dir) { return "XDG_PICTURES_DIR='" + (dir / "Pictures").string() + "' "; }

    /// Exit code of `<launcher> bimbly <args>` (a launcher such as IN_A_WINDOW, or none); output
    /// goes to `out.log` in `dir`.
    static int Run(const std::string& args, const std::filesystem::path& dir, const std::string& launcher = "") {
        const std::string command =
            PicturesIn(dir) + launcher + " '" + BIMBLY_PROGRAM + "' " + args + " > '" + (dir / "out.log").string() + "' 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    /// The save and the trace of a run kept in `dir`.
    static std::filesystem::path DataIn(const std::filesystem::path& dir) { return dir / "data"; }
    static std::filesystem::path TraceIn(const std::filesystem::path& dir) { return dir / "trace.jsonl"; }

    /// The flags that play `script` for `frames` frames with its save and trace in `dir`; the
    /// script is written there, and `dir` made.
    static std::string ScriptFlags(const nlohmann::json& script, int frames, const std::filesystem::path& dir) {
        std::filesystem::create_directories(dir);
        const auto file = dir / "script.json";
        std::ofstream(file) << script.dump();
        return "--frames " + std::to_string(frames) + " --script '" + file.string() + "' --data-dir '" + DataIn(dir).string() +
               "' --trace '" + TraceIn(dir).string() + "'";
    }

    /// The trace of `<launcher> bimbly <args>` playing `script` for `frames` frames in `dir`
    /// (as ScriptFlags keeps it); the run is expected to end well.
    static std::vector<nlohmann::json> Play(const std::string& launcher, const std::string& args, const nlohmann::json& script, int frames,
                                            const std::filesystem::path& dir) {
        const std::string flags = args + " " + ScriptFlags(script, frames, dir);
        EXPECT_EQ(Run(flags, dir, launcher), 0) << launcher << " " << flags;
        return ReadTrace(TraceIn(dir));
    }

    /// Starts `bimbly <args>` without waiting; output goes to `out.log` in `dir`.
    static pid_t Start(const std::string& args, const std::filesystem::path& dir) {
        const std::string command = PicturesIn(dir) + "exec '" + BIMBLY_PROGRAM + "' " + args + " > '" + (dir / "out.log").string() + "' 2>&1";
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        return pid;
    }

    /// Exit code of a started run; -1 when a signal ended it.
    static int Wait(pid_t pid) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    /// Whether the run's trace reached `event` with that "name" before the run ended (a real
    /// process: this watches its output, with a generous limit for sanitizer builds).
    static bool AwaitEvent(pid_t pid, const std::filesystem::path& trace, const std::string& event, const std::string& name) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (std::chrono::steady_clock::now() < limit) {
            std::ifstream in(trace);
            for (std::string line; std::getline(in, line);) {
                const auto json = nlohmann::json::parse(line, nullptr, false);
                if (!json.is_discarded() && json.value("event", "") == event && json.value("name", "") == name) return true;
            }
            if (::waitpid(pid, nullptr, WNOHANG) == pid) return false;
            ::usleep(20000);
        }
        return false;
    }

    /// A save in `dataDir` whose child has taken the first-run gift, so a run opens the room
    /// with no gift in front of it.
    static void TakeTheFirstRunGift(const std::filesystem::path& dataDir) {
        std::filesystem::create_directories(dataDir);
        auto database = engine::Database::Open(dataDir / "save.db");
        engine::KeyValueStore store(*database);
        store.SetInt("InitialCoinsClaimed_bool", 1);
        store.Save();
    }

    static std::vector<nlohmann::json> ReadTrace(const std::filesystem::path& file) {
        std::vector<nlohmann::json> lines;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    static std::vector<nlohmann::json> Events(const std::vector<nlohmann::json>& trace, const std::string& name) {
        std::vector<nlohmann::json> found;
        for (const auto& line : trace)
            if (line.value("event", "") == name) found.push_back(line);
        return found;
    }
};

}  // namespace e2e
