#include "game/character/VoiceRepeater.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Microphone.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace {
// Loud samples in a row that count as speech (about 0.14 ms at 44.1 kHz).
constexpr int LOUD_RUN = 6;
// The room is the quietest of this many recent frames: a door, a cough or the soft start of a
// word lasts a frame or two and is not the room.
constexpr std::size_t ROOM_FRAMES = 30;
// Speech found this close (seconds) to where listening began was already going on before.
constexpr double ALREADY_SPEAKING = 0.05;

// The highest level that LOUD_RUN samples in a row all reach in x[from, to).
float RepeaterRunLevel(const std::vector<float>& x, int from, int to) {
    float best = 0.0f;
    for (int i = std::max(from, 0) + LOUD_RUN - 1; i < to; ++i) {
        float low = std::abs(x[static_cast<std::size_t>(i)]);
        for (int k = 1; k < LOUD_RUN && low > best; ++k) low = std::min(low, std::abs(x[static_cast<std::size_t>(i - k)]));
        best = std::max(best, low);
    }
    return best;
}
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
    if (source) StopPlayback(*source);
    readyToRecord = false;
    record = false;
    playing = false;
    loopWithoutRecord = 0;
    // Listening starts from what is heard from now on: the buffer still holds up to a second
    // of the past, his own giggle among it, and a short wait would otherwise record that.
    posLastSample = clip ? engine::Microphone::GetPosition(microphone) : 0;
    posSamplesToPlay = posLastSample;
    lastWrite = posLastSample;
    enabledAt = posLastSample;
    enabledTime = Now();
    endTimeToTalking = 0.0;
    timeToStartRecord = Now() + initialTimeToListen;
    if (source) source->OutputGroup(kid);
    start = true;
}

void VoiceRepeater::Disable() {
    engine::AudioSource* source = Emitter();
    if (!source) return;
    StopPlayback(*source);
    source->OutputGroup("");
    start = false;
}

void VoiceRepeater::StopPlayback(engine::AudioSource& source) {
    if (playing && source.IsPlaying()) playbackEndedAt = Now();
    source.Stop();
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
    Listen();
    if (record)
        CopyNewSamples();
    else
        HearTheRoom();
    lastWrite = posLastSample;

    engine::AudioSource* source = Emitter();
    if (!source) return;
    if (source->IsPlaying() && Now() >= nextAnimation) {
        nextAnimation = Now() + timeBetweenEvents;
        MouthLevelReport();
    }
    if (!source->IsPlaying()) {
        if (playing) {
            playing = false;
            playbackEndedAt = Now();
            timeToStartRecord = Now() + timeToListenAgain;
            Fire(endTalkingEvent, "endTalkingEvent");
        }
        if (Now() > timeToStartRecord) readyToRecord = true;
    }
}

void VoiceRepeater::Listen() {
    if (!readyToRecord) return;
    const int a = SearchSpeech(record ? SpeechLevel() : mute);
    if (!record && a >= 0) {
        endTimeToTalking = Now() + maxTimeTalking;
        data = std::vector<float>();
        speechPeak = 0.0f;
        Fire(startListenEvent, "startListenEvent");
        record = true;
        posSamplesToPlay = StartOfSpeech(a);
        enabledTime = -1.0;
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

int VoiceRepeater::SearchSpeech(float threshold) const {
    if (endTimeToTalking != 0.0 && Now() >= endTimeToTalking) return -1;
    if (samplesToTest.empty()) return -1;
    if (posLastSample < posSamplesToPlay) {
        const int atEnd = SearchRange(posSamplesToPlay, static_cast<int>(samplesToTest.size()), threshold);
        if (atEnd >= 0) return atEnd;
        return SearchRange(0, posLastSample, threshold);
    }
    return SearchRange(posSamplesToPlay, posLastSample, threshold);
}

float VoiceRepeater::SpeechLevel() const {
    return std::min(mute, std::max(roomLevel * roomMargin, speechPeak * speechTailRatio));
}

int VoiceRepeater::StartOfSpeech(int found) const {
    // A child who was already talking when he began to listen (he was busy with a sound of his
    // own) is heard from the start of that talk; anything else starts where it was found.
    const int n = static_cast<int>(samplesToTest.size());
    const bool bufferHoldsEnable = enabledTime >= 0.0 && (Now() - enabledTime) * frequency < n;
    const bool alreadyTalking = (found - enabledAt + n) % n <= static_cast<int>(ALREADY_SPEAKING * frequency) + LOUD_RUN;
    return bufferHoldsEnable && alreadyTalking ? StartOfTalkBefore((found - (LOUD_RUN - 1) + n) % n) : found;
}

int VoiceRepeater::StartOfTalkBefore(int onset) const {
    // Back through the buffer while the pauses are shorter than the quiet that ends a
    // recording, never into his own last playback, never past the oldest sample.
    const int n = static_cast<int>(samplesToTest.size());
    const auto pause = static_cast<int>(maxLoopWithoutRecord * GetRuntime().GetTime().DeltaTime() * frequency);
    const int oldest = playbackEndedAt < 0.0 ? n : static_cast<int>(std::min<double>(n, (Now() - playbackEndedAt) * frequency));
    int quiet = 0, run = 0;
    for (int i = (onset - 1 + n) % n; i != posLastSample && (posLastSample - i + n) % n <= oldest && quiet <= pause; i = (i - 1 + n) % n) {
        if (std::abs(samplesToTest[static_cast<std::size_t>(i)]) < mute) {
            ++quiet;
            run = 0;
        } else if (++run >= LOUD_RUN) {
            onset = i;
            quiet = 0;
        }
    }
    return onset;
}

void VoiceRepeater::HearTheRoom() {
    if (samplesToTest.empty()) return;
    const int n = static_cast<int>(samplesToTest.size());
    float level = lastWrite <= posLastSample ? RepeaterRunLevel(samplesToTest, lastWrite, posLastSample)
                                             : std::max(RepeaterRunLevel(samplesToTest, lastWrite, n),
                                                        RepeaterRunLevel(samplesToTest, 0, posLastSample));
    if (level >= mute) return;  // speech, not the room
    if (roomFrames.size() < ROOM_FRAMES)
        roomFrames.push_back(level);
    else
        roomFrames[nextRoomFrame] = level;
    nextRoomFrame = (nextRoomFrame + 1) % ROOM_FRAMES;
    roomLevel = *std::min_element(roomFrames.begin(), roomFrames.end());
}

int VoiceRepeater::SearchRange(int from, int to, float threshold) const {
    int run = 0;
    to = std::min(to, static_cast<int>(samplesToTest.size()));
    for (int i = std::max(from, 0); i < to; ++i) {
        if (std::abs(samplesToTest[static_cast<std::size_t>(i)]) >= threshold) {
            if (++run == LOUD_RUN) return i;
        } else {
            run = 0;
        }
    }
    return -1;
}

void VoiceRepeater::CopyNewSamples() {
    if (samplesToTest.empty()) return;
    const std::size_t copied = data.size();
    const auto begin = samplesToTest.begin();
    if (posLastSample < posSamplesToPlay) {
        data.insert(data.end(), begin + posSamplesToPlay, samplesToTest.end());
        posSamplesToPlay = 0;
    }
    data.insert(data.end(), begin + posSamplesToPlay, begin + posLastSample);
    posSamplesToPlay = posLastSample;
    for (std::size_t i = copied; i < data.size(); ++i) speechPeak = std::max(speechPeak, std::abs(data[i]));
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
