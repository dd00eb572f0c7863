/*
 * Runs the hint once with and once without a microphone and checks its text before and after
 * recording is started.
 */
#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "engine/audio/AudioTestTools.h"
#include "engine/audio/Microphone.h"
#include "game/ui/controls/MicrophoneHint.h"

// The line about plugging in a microphone shows only after the game looked for one in vain.
TEST(MicrophoneHint, ShowsOnlyWhenTheMicrophoneWasNotFound) {
    for (const bool microphone : {true, false}) {
        SCOPED_TRACE(microphone ? "with a microphone" : "without one");
        test::TestRuntime t;
        // A silent signal is enough: what counts is that a device exists, not that it hears
        // anything. It has to be in place before Start looks for one.
        if (microphone) audiotest::Headless(t.runtime).SetMicrophoneSignal([](std::int64_t) { return 0.0f; }, 44100);
        auto& card = t.Create("Card");
        auto& text = card.AddComponent<engine::LocalizedText>();
        card.AddComponent<MicrophoneHint>([&](MicrophoneHint& h) { h.text = &text; });
        t.Step();
        EXPECT_FALSE(text.Enabled()) << "nobody has asked for the microphone yet";
        engine::Microphone::Start("", true, 1, 44100);
        t.Step();
        EXPECT_EQ(text.Enabled(), !microphone);
        // Ends the recording before this row's runtime goes away and the next row builds its own.
        engine::Microphone::End("");
    }
}
