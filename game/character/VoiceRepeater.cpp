/*
 * Once enabled, cycles through waiting, listening, recording and playback, driven by OnUpdate.
 * Each frame takes a copy of the looping microphone buffer and searches the stretch between
 * posSamplesToPlay, the read position, and posLastSample, the microphone's position, for speech.
 * While recording, that stretch is appended to data and the read position catches up. After enough
 * quiet frames the recording is levelled and played, and when the emitter falls silent the wait
 * before listening begins again.
 */
#include "game/character/VoiceRepeater.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Microphone.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace {
// Loud samples in a row that count as speech (about 0.14 ms at 44.1 kHz).
constexpr int LOUD_RUN = 6;
}  // namespace

void VoiceRepeater::OnCreate() {
    clip = engine::Microphone::Start(microphone, true, 1, frequency);
    Disable();
    // OnUpdate copies the clip's data in here without checking the length, so the size must match
    // the clip's.
    if (clip) samplesToTest.assign(static_cast<std::size_t>(clip->Samples() * clip->Channels()), 0.0f);
}

void VoiceRepeater::OnDestroy() { engine::Microphone::End(microphone); }

double VoiceRepeater::Now() const { return GetRuntime().GetTime().TimeSinceStart(); }

engine::AudioSource* VoiceRepeater::Emitter() {
    if (!audioSource) audioSource = Host().GetComponent<engine::AudioSource>();
    return audioSource.Get();
}

void VoiceRepeater::Enable() {
    engine::AudioSource* source = Emitter();
    if (source) source->Stop();
    readyToRecord = false;
    record = false;
    playing = false;
    loopWithoutRecord = 0;
    // Listening starts from what is heard from now on: the buffer still holds up to a second
    // of the past, his own giggle among it, and a short wait would otherwise record that.
    posLastSample = clip ? engine::Microphone::GetPosition(microphone) : 0;
    posSamplesToPlay = posLastSample;
    endTimeToTalking = 0.0;
    timeToStartRecord = Now() + initialTimeToListen;
    if (source) source->OutputGroup(kid);
    start = true;
}

void VoiceRepeater::Disable() {
    engine::AudioSource* source = Emitter();
    if (!source) return;
    source->Stop();
    source->OutputGroup("");
    start = false;
}

void VoiceRepeater::Fire(const engine::Event<>& event, const char* name) {
    GetRuntime().GetTrace().Write(name);
    event.Raise();
}

void VoiceRepeater::Fire(const engine::Event<float>& event, const char* name, float level) {
    GetRuntime().GetTrace().Write(name, {{"level", level}});
    event.Raise(level);
}

void VoiceRepeater::OnUpdate() {
    if (!start) return;
    posLastSample = engine::Microphone::GetPosition(microphone);
    // One copy per frame: the microphone may write the buffer while we look at it.
    if (clip) std::copy(clip->Data().begin(), clip->Data().end(), samplesToTest.begin());
    // Listening comes first, so the frame that detects speech also starts copying it. If Listen
    // ends the recording, it has already copied the tail and cleared record, and nothing is copied
    // twice.
    Listen();
    if (record) CopyNewSamples();

    engine::AudioSource* source = Emitter();
    if (!source) return;
    if (source->IsPlaying() && Now() >= nextAnimation) {
        nextAnimation = Now() + timeBetweenEvents;
        MouthLevelReport();
    }
    if (!source->IsPlaying()) {
        // The flag tells the end of a playback from ordinary silence, so endTalkingEvent fires
        // once per recording. A recording that could not be created also ends here, as playing was
        // set before the attempt.
        if (playing) {
            playing = false;
            timeToStartRecord = Now() + timeToListenAgain;
            Fire(endTalkingEvent, "endTalkingEvent");
        }
        if (Now() > timeToStartRecord) readyToRecord = true;
    }
}

// Speech starts a recording, or keeps a running one alive by clearing the quiet count; a frame
// without speech raises that count. The limit counts frames, not seconds: 30 lasts about half a
// second at 60 frames per second.
void VoiceRepeater::Listen() {
    if (!readyToRecord) return;
    const int a = SearchSpeech();
    if (!record && a >= 0) {
        endTimeToTalking = Now() + maxTimeTalking;
        data = std::vector<float>();
        Fire(startListenEvent, "startListenEvent");
        record = true;
        // Copying starts at the sample that completed the loud run, leaving out the silence before
        // it.
        posSamplesToPlay = a;
    } else if (record && a >= 0) {
        Fire(listening, "listening");
        loopWithoutRecord = 0;
    } else if (record) {
        ++loopWithoutRecord;
        if (loopWithoutRecord >= maxLoopWithoutRecord) EndRecording();
    }
}

void VoiceRepeater::EndRecording() {
    // Zero means no time limit. A limit left in the past would make SearchSpeech report silence
    // for good, and no new recording could start.
    endTimeToTalking = 0.0;
    record = false;
    playing = true;
    readyToRecord = false;
    loopWithoutRecord = 0;
    Fire(startTalkingEvent, "startTalkingEvent");
    // Fetches what arrived since the last frame, because OnUpdate no longer copies once record is
    // false.
    CopyNewSamples();
    engine::AudioSource* source = Emitter();
    if (!source) return;
    std::shared_ptr<engine::AudioClip> recording =
        engine::AudioClip::Create("", static_cast<int>(data.size()), 1, frequency);
    if (!recording) return;
    // The mouth follows the played samples, so it too opens as wide for a quiet child.
    voiceLevel.Normalize(data);
    recording->SetData(data, 0);
    source->Clip(recording);
    source->Play();
}

int VoiceRepeater::SearchSpeech() const {
    // Past the time limit everything counts as quiet, so a child who keeps talking is cut off by
    // the same quiet-frame count that ends other recordings.
    if (endTimeToTalking != 0.0 && Now() >= endTimeToTalking) return -1;
    if (samplesToTest.empty()) return -1;
    // The microphone has wrapped round. With 44100 samples, a read position of 44000 and a
    // microphone position of 200, this searches 44000 to 44099 first and then 0 to 199, in the
    // order they were heard.
    if (posLastSample < posSamplesToPlay) {
        const int atEnd = SearchRange(posSamplesToPlay, static_cast<int>(samplesToTest.size()));
        if (atEnd >= 0) return atEnd;
        return SearchRange(0, posLastSample);
    }
    return SearchRange(posSamplesToPlay, posLastSample);
}

// Searches from `from` up to but not including `to` and returns the index of the sixth loud sample
// in a row, or -1. Loud samples from 100 on give 105; one quiet sample restarts the count, so a
// lone click is not taken for speech.
int VoiceRepeater::SearchRange(int from, int to) const {
    int run = 0;
    to = std::min(to, static_cast<int>(samplesToTest.size()));
    for (int i = std::max(from, 0); i < to; ++i) {
        if (std::abs(samplesToTest[static_cast<std::size_t>(i)]) >= mute) {
            if (++run == LOUD_RUN) return i;
        } else {
            run = 0;
        }
    }
    return -1;
}

void VoiceRepeater::CopyNewSamples() {
    if (samplesToTest.empty()) return;
    const auto begin = samplesToTest.begin();
    // After a wrap the end of the buffer is taken first and the read position goes to 0, so the
    // insert below adds the rest. From 44000 to 200 that makes 100 + 200 samples; equal positions
    // add none.
    if (posLastSample < posSamplesToPlay) {
        data.insert(data.end(), begin + posSamplesToPlay, samplesToTest.end());
        posSamplesToPlay = 0;
    }
    data.insert(data.end(), begin + posSamplesToPlay, begin + posLastSample);
    posSamplesToPlay = posLastSample;
}

void VoiceRepeater::MouthLevelReport() {
    engine::AudioSource* source = Emitter();
    const int p = source ? source->TimeSamples() : 0;
    // Stays at -1 when no new samples were played since the last report, which then goes out as a
    // mute event.
    float level = -1.0f;
    const int end = std::min(p, static_cast<int>(data.size()));
    for (int i = std::max(lastSampleLips, 0); i < end; ++i) level = std::max(level, data[static_cast<std::size_t>(i)]);
    if (level > mute)
        Fire(talkingEvent, "talkingEvent", level);
    else
        Fire(talkingLevelMuteEvent, "talkingLevelMuteEvent", level);
    lastSampleLips = p;
}
