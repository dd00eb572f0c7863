#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "game/character/VoiceLevel.h"

/// Makes the boy repeat what the child says: watches the microphone, records from the first
/// loud samples until the child has been quiet for a while (quiet as measured against the
/// child's own loudness and the room's), then plays the recording through the raised-pitch
/// mixer group and reports how loud it is for the mouth. Sits next to the boy's own
/// AudioSource. Stopped until Enable().
class VoiceRepeater : public engine::Component {
public:
    using VoiceRepeaterEvent = std::function<void()>;
    using TalkEvent = std::function<void(float)>;

    /// Frames in a row without speech that end a recording.
    int maxLoopWithoutRecord = 30;
    /// Loudness threshold: absolute sample value, full scale 1.0. Only this starts a recording.
    float mute = 0.008f;
    /// Once a child speaks, the speech goes on while samples reach this share of the loudest
    /// so far (at most `mute`): word endings and soft consonants lie 30-40 dB under the
    /// vowels, so a quiet child's fall under `mute` long before the word is over.
    float speechTailRatio = 1.0f / 64;
    /// ...but the speech level never comes within this factor of the room's own level, so
    /// the noise of the room cannot hold a recording open.
    float roomMargin = 2.0f;
    /// Seconds after a playback before listening again.
    float timeToListenAgain = 1.0f;
    /// Seconds after Enable() before listening starts.
    float initialTimeToListen = 2.0f;
    /// Seconds between two mouth-level reports during playback.
    float timeBetweenEvents = 0.02f;
    /// Longest recording in seconds; after it speech is no longer detected.
    float maxTimeTalking = 30.0f;
    /// Mixer group the recordings play through.
    std::string kid = "kid";
    /// How a recording is brought to a steady level before it is played back.
    VoiceLevel voiceLevel{};

    engine::Event<> startListenEvent;
    engine::Event<> listening;
    engine::Event<> startTalkingEvent;
    engine::Event<> endTalkingEvent;
    engine::Event<float> talkingEvent;
    engine::Event<float> talkingLevelMuteEvent;

    void Enable();
    void Disable();
    void SetStart(bool value) { value ? Enable() : Disable(); }
    bool IsStarted() const { return start; }
    /// The microphone is live: speech now would be recorded.
    bool IsHearing() const { return start && readyToRecord; }
    /// False when there is no microphone (or it was refused): he can never hear.
    bool HasMicrophone() const { return clip != nullptr; }

    engine::Subscription RegisterStartListen(VoiceRepeaterEvent e) { return startListenEvent.Subscribe(std::move(e)); }
    engine::Subscription RegisterListening(VoiceRepeaterEvent e) { return listening.Subscribe(std::move(e)); }
    engine::Subscription RegisterStartTalking(VoiceRepeaterEvent e) { return startTalkingEvent.Subscribe(std::move(e)); }
    engine::Subscription RegisterEndTalking(VoiceRepeaterEvent e) { return endTalkingEvent.Subscribe(std::move(e)); }
    engine::Subscription RegisterTalking(TalkEvent e) { return talkingEvent.Subscribe(std::move(e)); }
    engine::Subscription RegisterTalkingLevelMute(TalkEvent e) { return talkingLevelMuteEvent.Subscribe(std::move(e)); }
    void UnRegisterStartListen(engine::Subscription s) { startListenEvent.Unsubscribe(s); }
    void UnRegisterListening(engine::Subscription s) { listening.Unsubscribe(s); }
    void UnRegisterStartTalking(engine::Subscription s) { startTalkingEvent.Unsubscribe(s); }
    void UnRegisterEndTalking(engine::Subscription s) { endTalkingEvent.Unsubscribe(s); }
    void UnRegisterTalking(engine::Subscription s) { talkingEvent.Unsubscribe(s); }
    void UnRegisterTalkingLevelMute(engine::Subscription s) { talkingLevelMuteEvent.Unsubscribe(s); }

    /// Member-function forms: the listener stays while the returned handle lives.
    template <class T>
    [[nodiscard]] engine::ScopedSubscription RegisterStartListen(T* t, void (T::*m)()) { return startListenEvent.Listen(t, m); }
    template <class T>
    [[nodiscard]] engine::ScopedSubscription RegisterListening(T* t, void (T::*m)()) { return listening.Listen(t, m); }
    template <class T>
    [[nodiscard]] engine::ScopedSubscription RegisterStartTalking(T* t, void (T::*m)()) { return startTalkingEvent.Listen(t, m); }
    template <class T>
    [[nodiscard]] engine::ScopedSubscription RegisterEndTalking(T* t, void (T::*m)()) { return endTalkingEvent.Listen(t, m); }
    template <class T>
    [[nodiscard]] engine::ScopedSubscription RegisterTalking(T* t, void (T::*m)(float)) { return talkingEvent.Listen(t, m); }
    template <class T>
    [[nodiscard]] engine::ScopedSubscription RegisterTalkingLevelMute(T* t, void (T::*m)(float)) {
        return talkingLevelMuteEvent.Listen(t, m);
    }

    /// The recording being made or played, as heard (read by tests and tools).
    const std::vector<float>& Data() const { return data; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    engine::AudioSource* Emitter();
    void StopPlayback(engine::AudioSource& source);
    double Now() const;
    void Listen();
    int SearchSpeech(float threshold) const;
    int SearchRange(int from, int to, float threshold) const;
    float SpeechLevel() const;
    int StartOfSpeech(int found) const;
    int StartOfTalkBefore(int onset) const;
    void HearTheRoom();
    void CopyNewSamples();
    void EndRecording();
    void MouthLevelReport();
    void Fire(const engine::Event<>& event, const char* name);
    void Fire(const engine::Event<float>& event, const char* name, float level);

    std::string microphone;
    int frequency = 44100;
    std::shared_ptr<engine::AudioClip> clip;
    std::vector<float> samplesToTest;
    std::vector<float> data;
    int posSamplesToPlay = 0;
    int posLastSample = 0;
    bool record = false;
    bool playing = false;
    bool readyToRecord = true;
    int loopWithoutRecord = 0;
    double timeToStartRecord = 0.0;
    double endTimeToTalking = 0.0;
    double nextAnimation = 0.0;
    int lastSampleLips = 0;
    bool start = false;
    /// Loudest sample of the recording so far.
    float speechPeak = 0.0f;
    /// Level of the room between recordings: per frame, the highest level that LOUD_RUN
    /// samples in a row reached; the room is the quietest of the recent frames.
    std::vector<float> roomFrames;
    std::size_t nextRoomFrame = 0;
    float roomLevel = 0.0f;
    /// Write position at the previous frame: the room is heard on the samples in between.
    int lastWrite = 0;
    /// Read position and game time at Enable(); the time is -1 once a recording has started.
    int enabledAt = 0;
    double enabledTime = -1.0;
    /// Game time his last playback ended (his own voice is never taken into a recording).
    double playbackEndedAt = -1.0;
    engine::Ref<engine::AudioSource> audioSource;
};
