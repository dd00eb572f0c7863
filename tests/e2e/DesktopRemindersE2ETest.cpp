#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <thread>

#include "TempDir.h"
#include "e2e/ProgramRun.h"

using e2e::ProgramRun;

namespace {

// The first reminder comes 3 s after the game leaves the screen, the second 6 s after.
constexpr double DELAY_SCALE = 1.0 / 600.0;
constexpr auto SECOND_REMINDER = std::chrono::seconds(6);
// Generous: the machine may be busy with other runs.
constexpr auto PATIENCE = std::chrono::seconds(30);

const char* const TOOLS[] = {"xvfb-run", "xauth", "dbus-run-session", "dunst", "dunstctl", "xprop", "xwininfo"};

std::string MissingTools() {
    std::string missing;
    for (const char* tool : TOOLS)
        if (std::system(("command -v " + std::string(tool) + " > /dev/null 2>&1").c_str()) != 0) missing += std::string(" ") + tool;
    return missing;
}

bool Within(std::chrono::steady_clock::duration limit, const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return done();
}

/// The trace so far; a line still being written is left for the next read.
std::vector<nlohmann::json> TraceSoFar(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        auto json = nlohmann::json::parse(line, nullptr, false);
        if (!json.is_discarded()) lines.push_back(std::move(json));
    }
    return lines;
}

/// The English texts of the game's reminders.
std::set<std::string> ReminderMessages() {
    const nlohmann::json english = nlohmann::json::parse(std::ifstream(BIMBLY_SOURCE_ASSETS "/i18n/en.json"));
    std::set<std::string> messages;
    for (const auto& [key, text] : english.items())
        if (key.starts_with("Reminder_")) messages.insert(text.get<std::string>());
    return messages;
}

/// A desktop of its own (a virtual X server, a session bus, the dunst notification daemon) with
/// the game in a window on it, on a fresh data folder. Tools run against it with `Run`.
class Desktop {
public:
    explicit Desktop(const std::filesystem::path& dir) : dir_(dir) {
        std::ofstream(dir / "dunstrc") << "[global]\n    history_length = 20\n";
        // The session writes where it can be reached, then the game takes over the shell's id.
        std::ofstream(dir / "session.sh")
            << "env | grep -E '^(DISPLAY|XAUTHORITY|DBUS_SESSION_BUS_ADDRESS)=' | sed \"s/=\\(.*\\)/='\\1'/\" | tr '\\n' ' ' > env.tmp\n"
               "mv env.tmp env\n"
               "XDG_CONFIG_HOME=\"$PWD\" dunst -config dunstrc > dunst.log 2>&1 &\n"
               "echo $$ > pid.tmp\n"
               "mv pid.tmp game.pid\n"
               "exec '" BIMBLY_PROGRAM "' --offline --reminder-delay-scale " + std::to_string(DELAY_SCALE) +
                   " --data-dir data --trace trace.jsonl > game.log 2>&1\n";
        session_ = ::fork();
        if (session_ == 0) {
            // A group of its own, so that whatever is left of it can be ended together.
            ::setpgid(0, 0);
            if (::chdir(dir.c_str()) != 0) ::_exit(127);
            ::execl("/bin/sh", "sh", "-c", "SDL_AUDIODRIVER=dummy exec dbus-run-session -- xvfb-run -a sh session.sh > session.log 2>&1",
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
    }
    ~Desktop() {
        if (!ended_) Quit();
    }
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    /// Whether the session is up and the game has opened its room.
    bool AwaitTheRoom() {
        if (!Within(PATIENCE, [this] { return std::filesystem::exists(dir_ / "game.pid"); })) return false;
        std::getline(std::ifstream(dir_ / "env"), env_);
        std::ifstream(dir_ / "game.pid") >> game_;
        return ProgramRun::AwaitEvent(session_, Trace(), "scene_loaded", "Start");
    }

    /// What `command` printed, run on this desktop.
    std::string Run(const std::string& command) const {
        std::string out;
        FILE* pipe = ::popen((env_ + command + " 2>&1").c_str(), "r");
        if (!pipe) return out;
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
        ::pclose(pipe);
        return out;
    }

    /// Notifications the daemon has had: waiting, on screen and gone to its history; -1 while
    /// the daemon does not answer.
    int NotificationCount() const {
        const std::string counts = Run("dunstctl count");
        const std::regex line(R"((Waiting|Currently displayed|History): +(\d+))");
        int total = 0, lines = 0;
        for (std::sregex_iterator it(counts.begin(), counts.end(), line), end; it != end; ++it, ++lines) total += std::stoi((*it)[2]);
        return lines == 3 ? total : -1;
    }

    /// Ends the game the way the desktop does (the session ends with it); the game's exit code,
    /// -1 when it had to be killed.
    int Quit() {
        ended_ = true;
        ::kill(game_ > 0 ? game_ : -session_, SIGTERM);
        int status = 0;
        const bool ended = Within(PATIENCE, [&] { return ::waitpid(session_, &status, WNOHANG) != 0; });
        if (!ended) {
            ::kill(-session_, SIGKILL);
            ::waitpid(session_, &status, 0);
        }
        return ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::filesystem::path Trace() const { return dir_ / "trace.jsonl"; }

private:
    std::filesystem::path dir_;
    pid_t session_ = -1;
    pid_t game_ = 0;
    bool ended_ = false;
    /// DISPLAY, XAUTHORITY and DBUS_SESSION_BUS_ADDRESS as a command's prefix.
    std::string env_;
};

bool TraceHas(const Desktop& desktop, const std::string& event, const std::function<bool(const nlohmann::json&)>& matches) {
    for (const nlohmann::json& line : TraceSoFar(desktop.Trace()))
        if (line.value("event", "") == event && matches(line)) return true;
    return false;
}

}  // namespace

// The game goes to the background in a real window: the desktop shows one of its reminders,
// under its name. It comes back, and the reminders still pending never show.
TEST(DesktopRemindersE2E, AMinimisedGameRemindsOnTheDesktopAndComingBackStopsTheRest) {
    if (const std::string missing = MissingTools(); !missing.empty())
        GTEST_SKIP() << "missing" << missing << ": install xvfb, xauth, dbus-daemon, dunst and x11-utils to see reminders on a desktop";
    const test::TempDir dir("e2e-desktop-reminders");
    Desktop desktop(dir.Path());
    ASSERT_TRUE(desktop.AwaitTheRoom()) << "see " << dir.Path() / "game.log";
    std::string window;
    ASSERT_TRUE(Within(PATIENCE, [&] {
        std::smatch id;
        const std::string info = desktop.Run("xwininfo -name 'Bimbly Boy'");
        if (std::regex_search(info, id, std::regex("Window id: (0x[0-9a-f]+)"))) window = id[1];
        return !window.empty();
    }));
    ASSERT_TRUE(Within(PATIENCE, [&] { return desktop.NotificationCount() == 0; })) << desktop.Run("dunstctl count");

    // With no window manager, the window is iconified the way one would do it: its state says
    // hidden. Taking the state away again is how it comes back.
    desktop.Run("xprop -id " + window + " -f _NET_WM_STATE 32a -set _NET_WM_STATE _NET_WM_STATE_HIDDEN");
    const auto left = std::chrono::steady_clock::now();
    ASSERT_TRUE(Within(PATIENCE, [&] { return TraceHas(desktop, "reminders_scheduled", [](const auto& e) { return e["count"] == 7; }); }));
    ASSERT_TRUE(Within(PATIENCE, [&] { return desktop.NotificationCount() >= 1; })) << "no reminder reached the desktop";
    desktop.Run("dunstctl close-all");
    const nlohmann::json history = nlohmann::json::parse(desktop.Run("dunstctl history"), nullptr, false);
    ASSERT_TRUE(history.is_object()) << desktop.Run("dunstctl history");
    const nlohmann::json& shown = history["data"][0];
    ASSERT_EQ(shown.size(), 1u) << history.dump(1);
    EXPECT_EQ(shown[0]["summary"]["data"], "Bimbly Boy");
    EXPECT_EQ(shown[0]["appname"]["data"], "Bimbly Boy");
    EXPECT_TRUE(ReminderMessages().contains(shown[0]["body"]["data"].get<std::string>())) << shown[0]["body"];

    desktop.Run("xprop -id " + window + " -remove _NET_WM_STATE");
    ASSERT_TRUE(Within(PATIENCE, [&] { return TraceHas(desktop, "reminders_cancelled", [](const auto&) { return true; }); }));
    const auto cameBack = std::chrono::steady_clock::now();
    ASSERT_LT(cameBack - left, SECOND_REMINDER) << "too slow to show that the second reminder is stopped";
    // Nothing to poll for: what matters is that nothing comes, past the second one's time.
    EXPECT_FALSE(Within(SECOND_REMINDER - (cameBack - left) + std::chrono::seconds(2), [&] { return desktop.NotificationCount() > 1; }));
    EXPECT_EQ(desktop.Quit(), 0);
}
