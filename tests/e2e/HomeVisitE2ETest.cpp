/*
 * Plays one long scripted visit through the real program without a window and judges it afterwards
 * from what the run leaves behind: its trace, its recorded sound and its screenshots. The helpers
 * pull names, first times and animation flags out of the trace by event. The checks follow the
 * visit in time, and several expected times are built on earlier measured ones: the end of talking
 * gives the drowsy moment, which gives the helper hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "TempDir.h"
#include "e2e/ProgramRun.h"
#include "engine/audio/AudioTestTools.h"
#include "engine/audio/SoundFile.h"

using e2e::ProgramRun;

namespace {
const std::string VISIT_DATA = BIMBLY_TEST_DATA;

std::vector<std::string> Names(const std::vector<nlohmann::json>& trace, const std::string& event, const std::string& field) {
    std::vector<std::string> names;
    for (const auto& e : ProgramRun::Events(trace, event)) names.push_back(e[field]);
    return names;
}

// An event that never came gives -1, before any real game time, so the time checks below fail with
// a readable number instead of a crash on an empty list.
double FirstTime(const std::vector<nlohmann::json>& trace, const std::string& event) {
    const auto found = ProgramRun::Events(trace, event);
    return found.empty() ? -1.0 : found.front()["t"].get<double>();
}

// True if the flag took this value at some moment; it says nothing about the value it ended with.
bool BoolSet(const std::vector<nlohmann::json>& trace, const std::string& param, bool value) {
    for (const auto& e : ProgramRun::Events(trace, "anim_bool"))
        if (e["param"] == param && e["value"] == value) return true;
    return false;
}
}  // namespace

// A whole visit: a touch on the head and one on the chair, a drag across the screen, a sentence
// into the microphone, then nothing for a long while, then the back key twice.
TEST(HomeVisitE2E, TouchesTalkDrowsinessAndLeaving) {
    const test::TempDir dir("e2e-visit");
    const auto trace = dir / "trace.jsonl";
    const auto audio = dir / "out.wav";
    // Must agree with the "@9" after the microphone file in the arguments, since the expected
    // speech times are counted from it.
    const double micAt = 9.0;
    std::ifstream speechInfo(VISIT_DATA + "/speech.json");
    const nlohmann::json speech = nlohmann::json::parse(speechInfo);
    const std::string args = "--headless --frames 2760 --data-dir '" + (dir / "data").string() + "' --trace '" + trace.string() +
                             "' --script '" + VISIT_DATA + "/visit.json' --mic '" + VISIT_DATA + "/speech.wav@9' --audio-out '" + audio.string() +
                             "' --screenshot 225:'" + (dir / "reaction.png").string() + "' --screenshot 790:'" +
                             (dir / "talking.png").string() + "' --screenshot 2580:'" + (dir / "quit.png").string() + "'";
    // Has to come before the run and use the same data folder, so that the visit starts past the
    // gift.
    ProgramRun::TakeTheFirstRunGift(dir / "data");
    ASSERT_EQ(ProgramRun::Run(args, dir), 0);
    const auto lines = ProgramRun::ReadTrace(trace);

    auto triggers = Names(lines, "anim_trigger", "trigger");
    // How often he yawns is not fixed, so the yawns are taken out and counted apart; what is left
    // must be the two touches in order.
    const auto yawns = std::erase(triggers, "Yawn");
    EXPECT_EQ(triggers, (std::vector<std::string>{"Head", "Chair"}));
    EXPECT_GE(yawns, 1u) << "he yawns once he is drowsy";
    EXPECT_GE(ProgramRun::Events(lines, "look_target").size(), 5u) << "the eyes follow the drag";
    EXPECT_TRUE(BoolSet(lines, "IsLooking", true));
    for (const char* sound : {"giggle", "chair"}) {
        const auto played = Names(lines, "sound_played", "clip");
        EXPECT_NE(std::find_if(played.begin(), played.end(), [&](const std::string& c) { return c.find(sound) != std::string::npos; }),
                  played.end())
            << sound;
    }

    const double listen = FirstTime(lines, "startListenEvent");
    const double talk = FirstTime(lines, "startTalkingEvent");
    const double done = FirstTime(lines, "endTalkingEvent");
    // The speech file gives seconds into the recording; adding the microphone's start turns them
    // into game time.
    const double onset = micAt + speech["onset"].get<double>();
    const double offset = micAt + speech["offset"].get<double>();
    EXPECT_NEAR(listen, onset, 0.05);
    EXPECT_NEAR(talk, offset + 0.5, 0.1) << "30 quiet frames after the sentence";
    EXPECT_GT(done, talk + (offset - onset));

    // The first time Interactable goes false marks the drowsy moment; -1 if it never does.
    const double drowsy = [&] {
        for (const auto& e : ProgramRun::Events(lines, "anim_bool"))
            if (e["param"] == "Interactable" && e["value"] == false) return e["t"].get<double>();
        return -1.0;
    }();
    EXPECT_NEAR(drowsy, done + 20.0, 0.1) << "twenty quiet seconds after he stopped talking";
    EXPECT_NEAR(FirstTime(lines, "helper_hand"), drowsy + 2.0, 0.05);

    const auto dialogs = ProgramRun::Events(lines, "dialog_opened");
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]["headline"], "Dialog_QuittingGame");
    EXPECT_EQ(dialogs[0]["buttons"], nlohmann::json({"Dialog_LetsPlay", "Dialog_IWillComeBack"}));
    EXPECT_NEAR(FirstTime(lines, "quit_action"), 44.5, 0.05) << "half a second after the second back key";
    EXPECT_GT(FirstTime(lines, "app_pause"), 44.4);

    // The sentence comes back out raised by the voice group's pitch.
    const auto sound = engine::ReadSoundFile(audio);
    ASSERT_TRUE(sound.has_value());
    std::vector<float> left;
    const auto from = static_cast<std::size_t>(talk * sound->frequency);
    const auto to = static_cast<std::size_t>((talk + (offset - onset)) * sound->frequency);
    // Samples are interleaved, so stepping by the channel count keeps the first channel alone; the
    // second condition stops at the end of a short recording.
    for (std::size_t i = from; i < to && i * sound->channels < sound->samples.size(); ++i) left.push_back(sound->samples[i * sound->channels]);
    const double f0 = audiotest::EstimateF0(left, sound->frequency);
    // Seven semitones up is a factor of 2^(7/12), about 1.498: a voice at 200 Hz should come out
    // near 300 Hz. The tolerance is about five percent of that.
    EXPECT_NEAR(f0 / speech["f0"].get<double>(), std::pow(2.0, 7.0 / 12.0), 0.075);
    for (const char* shot : {"reaction.png", "talking.png", "quit.png"}) EXPECT_TRUE(std::filesystem::exists(dir / shot)) << shot;
}
