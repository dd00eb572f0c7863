/*
 * Runs VoiceLevel::Normalize on short hand-made recordings and compares the resulting peak with
 * the one expected.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/character/VoiceLevel.h"

namespace {
// Works on magnitudes, since the largest sample in the rows below is negative.
float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (const float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}
}  // namespace

TEST(VoiceLevel, BringsSpeechToAboutMinusSixDbAndLeavesSilenceAlone) {
    struct Row {
        const char* name;
        float inputPeak;
        float expectedPeak;
    };
    const VoiceLevel level{};
    // 0.1 is raised five times to reach 0.5. 0.02 would need 25 times, but +20 dB is a factor of
    // 10, so it ends at 0.2. 0.004 counts as silence and keeps its value.
    for (const Row& row : {Row{"quiet child at -20 dB", 0.1f, 0.5f},
                           Row{"loud child", 0.95f, 0.5f},
                           Row{"very quiet: the gain stops at +20 dB", 0.02f, 0.2f},
                           Row{"silence stays silent", 0.004f, 0.004f},
                           Row{"digital silence", 0.0f, 0.0f}}) {
        SCOPED_TRACE(row.name);
        std::vector<float> samples{0.0f, row.inputPeak * 0.5f, -row.inputPeak, row.inputPeak * 0.25f};
        level.Normalize(samples);
        EXPECT_NEAR(Peak(samples), row.expectedPeak, 1e-6f);
        EXPECT_FLOAT_EQ(samples[1] * 2.0f, -samples[2]) << "one gain for every sample, the shape is kept";
    }
}

TEST(VoiceLevel, AnEmptyRecordingIsLeftEmpty) {
    std::vector<float> none;
    // With no samples there is no peak to scale from, and the result must be exactly 1.
    EXPECT_EQ(VoiceLevel{}.Normalize(none), 1.0f);
    EXPECT_TRUE(none.empty());
}
