#pragma once
#include <string>

namespace engine {
class Runtime;
}

/// What a grown-up sets in the parents' corner. Each setter saves at once (flushed to disk) and
/// applies at once; the parts each one changes read it here. ApplyAll() puts the saved ones in
/// force at the start of a run.
class ParentSettings {
public:
    static constexpr const char* VOLUME_KEY = "Parents_Volume";
    static constexpr const char* MUSIC_KEY = "Parents_Music";
    static constexpr const char* VIDEOS_KEY = "Parents_VideosForCoinsPerDay";
    static constexpr const char* BREAKS_KEY = "Parents_Breaks";
    static constexpr const char* REMINDERS_KEY = "Parents_Reminders";
    static constexpr const char* LANGUAGE_KEY = "Parents_Language";
    static constexpr const char* KID_LOCK_KEY = "Parents_KidLock";
    /// The mixer group the background music plays through, silenced when music is off.
    static constexpr const char* MUSIC_GROUP = "music";
    static constexpr int DEFAULT_VIDEOS_PER_DAY = 5;
    static constexpr int MAX_VIDEOS_PER_DAY = 20;

    /// One volume for everything (music, effects, his voice, the repeated voice), 0..1.
    static float Volume();
    static void Volume(engine::Runtime& runtime, float volume);
    static bool Music();
    static void Music(engine::Runtime& runtime, bool on);
    /// Videos a day that pay coins; 0 turns videos for coins off.
    static int VideosForCoinsPerDay();
    static void VideosForCoinsPerDay(int count);
    /// The little break card between activities; off, none is ever shown.
    static bool Breaks();
    static void Breaks(bool on);
    /// The boy's reminders while the game is away; off, none is scheduled.
    static bool Reminders();
    static void Reminders(bool on);
    /// The chosen language code; empty: the machine's (or --lang).
    static std::string Language();
    static void Language(engine::Runtime& runtime, const std::string& code);
    /// Full screen, and every way out asks the parental gate first.
    static bool KidLock();
    static void KidLock(engine::Runtime& runtime, bool on);

    /// The saved settings in force (and in the trace, "parent_settings"); the saved language
    /// only when `keepLanguage` is false (a language given on the command line wins).
    static void ApplyAll(engine::Runtime& runtime, bool keepLanguage);

private:
    static void ApplySound(engine::Runtime& runtime);
    static void ApplyKidLock(engine::Runtime& runtime);
};
