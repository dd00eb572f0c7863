/*
 * Logs into a file in a temporary folder and reads it back, to check the line format, the folding
 * of repeats and the size limit. The log is static and shared by the whole process, so LogFile
 * opens it before a test and puts the console level back afterwards. The tests close the log
 * before they read the file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "TempDir.h"
#include "engine/core/Log.h"

namespace {
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

/// A log file of its own in a fresh folder, kept off standard error.
class LogFile : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleLevel(engine::Log::Level::Error);
        engine::Log::OpenFile(file);
    }
    // The tests here have closed the file themselves by now, so CloseFile must accept a second
    // call.
    void TearDown() override {
        engine::Log::CloseFile();
        engine::Log::SetConsoleLevel(engine::Log::Level::Info);
    }
    test::TempDir dir{"log"};
    std::filesystem::path file = dir / "bimbly.log";
};
}  // namespace

TEST_F(LogFile, StampsEveryLineAndEscapesControlCharacters) {
    struct Case {
        std::string message;
        std::string written;
    };
    // Left raw, the line break in the second case would start a line that looks like a separate
    // error. Backslashes are doubled so that a typed `\n` differs from an escaped line break,
    // while UTF-8 bytes pass through unchanged.
    const Case cases[] = {
        {"plain", "plain"},
        {"link\n[error] save: forged", "link\\n[error] save: forged"},
        {"cr\rtab\t", "cr\\rtab\\t"},
        {"\x1b[31mred", "\\x1b[31mred"},
        {"back\\slash", "back\\\\slash"},
        {"caf\xc3\xa9", "caf\xc3\xa9"},
    };
    for (const Case& c : cases) engine::Log::Info("links", c.message);
    engine::Log::CloseFile();
    const auto lines = Lines(file);
    ASSERT_EQ(lines.size(), std::size(cases));
    const std::regex stamped(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z \[info\] links: (.*))");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(cases[i].written);
        std::smatch match;
        ASSERT_TRUE(std::regex_match(lines[i], match, stamped)) << lines[i];
        EXPECT_EQ(match[1], cases[i].written);
    }
}

TEST_F(LogFile, FoldsALineRepeatedBackToBackIntoACount) {
    struct Case {
        int repeats;
        std::string counted;  // empty: no count line
    };
    // The first line is written out and the rest are counted, so n repeats give n - 1: 101 gives
    // "100", and 7973 gives "7,972" with a thousands separator.
    const Case cases[] = {{1, ""}, {2, "1"}, {101, "100"}, {7973, "7,972"}};
    for (const Case& c : cases) {
        for (int i = 0; i < c.repeats; ++i) engine::Log::Error("save", "attempt to write a readonly database");
        // A different line ends the run of repeats, which brings out the count and keeps the next
        // case's identical errors from joining it.
        engine::Log::Info("app", "between");
    }
    engine::Log::CloseFile();
    const auto lines = Lines(file);
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        expected.push_back("[error] save: attempt to write a readonly database");
        if (!c.counted.empty()) expected.push_back("[error] log: \u2026 " + c.counted + " more of the line above");
        expected.push_back("[info] app: between");
    }
    ASSERT_EQ(lines.size(), expected.size());
    // The time stamp holds no space, so cutting after the first one leaves level, source and
    // message.
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].substr(lines[i].find(' ') + 1), expected[i]) << i;
}

TEST_F(LogFile, StartsAfreshPastOneMegabyteKeepingOneOldFile) {
    const std::string filler(200, 'x');
    // The leading number makes the lines differ, or they would be folded into a count. Together
    // they pass 3.2 million characters, enough to start the file afresh more than once.
    for (int i = 0; i < 16000; ++i) engine::Log::Info("fill", std::to_string(i) + filler);
    engine::Log::CloseFile();
    std::filesystem::path old = file;
    old += ".1";
    EXPECT_LE(std::filesystem::file_size(file), engine::Log::MAX_FILE_BYTES);
    EXPECT_LE(std::filesystem::file_size(old), engine::Log::MAX_FILE_BYTES);
    // The old file must be nearly full, which shows that the switch waits until the limit is
    // close.
    EXPECT_GT(std::filesystem::file_size(old), engine::Log::MAX_FILE_BYTES - 1024);
    EXPECT_FALSE(std::filesystem::exists(dir / "bimbly.log.2"));
    const auto last = Lines(file).back();
    EXPECT_NE(last.find("15999" + filler), std::string::npos) << "the newest line is in the current file";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 2);
}
