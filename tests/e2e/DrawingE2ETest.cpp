#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "TempDir.h"
#include "e2e/ProgramRun.h"

using e2e::ProgramRun;

namespace {
std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
}  // namespace

// A headless run draws only the frames before its screenshots; what the game did must not tell
// the two apart: touches, a drag and a sentence give the same trace and the same sound either way.
TEST(DrawingE2E, ATraceAndItsSoundAreTheSameWhetherEveryFrameIsDrawnOrOnlyAScreenshot) {
    const test::TempDir dir("e2e-drawing");
    const std::string data = BIMBLY_TEST_DATA;
    const std::string visit = " --headless --frames 900 --script '" + data + "/visit.json' --mic '" + data + "/speech.wav@9'";
    struct Run {
        const char* name;
        std::string flags;
    };
    const Run runs[] = {{"every", "--draw-every-frame"}, {"screenshot", "--screenshot 560:'" + (dir / "talk.png").string() + "'"}};
    for (const Run& run : runs) {
        const auto folder = dir / run.name;
        std::filesystem::create_directories(folder);
        ASSERT_EQ(ProgramRun::Run(run.flags + visit + " --data-dir '" + (folder / "data").string() + "' --trace '" +
                                      (folder / "trace.jsonl").string() + "' --audio-out '" + (folder / "out.wav").string() + "'",
                                  folder),
                  0)
            << run.name;
    }
    const std::string trace = Contents(dir / "every" / "trace.jsonl");
    ASSERT_NE(trace.find("startTalkingEvent"), std::string::npos) << "the visit reaches his answer";
    EXPECT_EQ(trace, Contents(dir / "screenshot" / "trace.jsonl"));
    EXPECT_EQ(Contents(dir / "every" / "out.wav"), Contents(dir / "screenshot" / "out.wav"));
    EXPECT_GT(std::filesystem::file_size(dir / "talk.png"), 10'000u) << "the one drawn frame was written";
}
