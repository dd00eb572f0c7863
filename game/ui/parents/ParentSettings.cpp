/*
 * Reads and writes the parents' choices in LocalStorage and pushes them into the mixer, the
 * localization, the runtime and the window. Getters read the store afresh and repair or reject bad
 * values, so no copy is kept here. Setters store first, then apply where there is something to
 * apply, then flush and trace. ApplyAll runs the same apply steps from what was saved.
 */
#include "game/ui/parents/ParentSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Runtime.h"
#include "engine/i18n/Localization.h"
#include "game/foundation/LocalStorage.h"

namespace {
// Booleans that are on when never set: a plain integer with its default, as GetBool reads a
// missing key as false.
bool ParentFlag(const char* key, bool byDefault) { return LocalStorage::GetInt(key, byDefault ? 1 : 0) == 1; }

// Expects the new value to be in the store already: it only flushes and traces. `value` is the
// text for the trace and is not stored.
void SaveParentValue(engine::Runtime& runtime, const char* key, const std::string& value) {
    LocalStorage::Save();
    runtime.GetTrace().Write("parent_setting", {{"key", key}, {"value", value}});
}

// For flags with nothing to apply at once. It writes 1 or 0 because ParentFlag takes exactly 1 as
// on.
void SetParentFlag(const char* key, bool on) {
    LocalStorage::SetInt(key, on ? 1 : 0);
    SaveParentValue(engine::Runtime::Current(), key, on ? "on" : "off");
}
}  // namespace

float ParentSettings::Volume() {
    const float volume = LocalStorage::GetFloat(VOLUME_KEY, 1.0f);
    // std::clamp lets a NaN through, as its comparisons with the limits are all false, so a value
    // that is not finite becomes full volume before the range is enforced.
    return std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
}

void ParentSettings::Volume(engine::Runtime& runtime, float volume) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    LocalStorage::SetFloat(VOLUME_KEY, volume);
    // ApplySound takes no value but reads the store, so the new volume has to be stored before
    // this call.
    ApplySound(runtime);
    // Traced as a whole percentage, rounded rather than cut: 0.7 is written as "70" even if the
    // float product falls just short of it.
    SaveParentValue(runtime, VOLUME_KEY, std::to_string(static_cast<int>(std::lround(volume * 100.0f))));
}

bool ParentSettings::Music() { return ParentFlag(MUSIC_KEY, true); }

void ParentSettings::Music(engine::Runtime& runtime, bool on) {
    LocalStorage::SetInt(MUSIC_KEY, on ? 1 : 0);
    ApplySound(runtime);
    SaveParentValue(runtime, MUSIC_KEY, on ? "on" : "off");
}

int ParentSettings::VideosForCoinsPerDay() {
    // Clamped on reading too, so a stored 50 counts as 20 and a stored -3 as 0, which means off.
    return std::clamp(LocalStorage::GetInt(VIDEOS_KEY, DEFAULT_VIDEOS_PER_DAY), 0, MAX_VIDEOS_PER_DAY);
}

void ParentSettings::VideosForCoinsPerDay(int count) {
    count = std::clamp(count, 0, MAX_VIDEOS_PER_DAY);
    LocalStorage::SetInt(VIDEOS_KEY, count);
    SaveParentValue(engine::Runtime::Current(), VIDEOS_KEY, std::to_string(count));
}

bool ParentSettings::Breaks() { return ParentFlag(BREAKS_KEY, true); }
void ParentSettings::Breaks(bool on) { SetParentFlag(BREAKS_KEY, on); }
bool ParentSettings::Reminders() { return ParentFlag(REMINDERS_KEY, true); }
void ParentSettings::Reminders(bool on) { SetParentFlag(REMINDERS_KEY, on); }

std::string ParentSettings::Language() {
    const std::string code = LocalStorage::GetString(LANGUAGE_KEY);
    // A stored value that is no language code reads as empty, which ApplyAll takes as no choice
    // made.
    return engine::Localization::IsLanguageCode(code) ? code : std::string();
}

void ParentSettings::Language(engine::Runtime& runtime, const std::string& code) {
    // Checked before anything is touched: a bad code leaves both the saved language and the one in
    // force as they were.
    if (!engine::Localization::IsLanguageCode(code)) {
        engine::Log::Warning("parents", "not a language code: '" + code + "'");
        return;
    }
    LocalStorage::SetString(LANGUAGE_KEY, code);
    if (engine::Localization* phrases = engine::Localization::Find()) phrases->SetLanguage(code);
    SaveParentValue(runtime, LANGUAGE_KEY, code);
}

bool ParentSettings::KidLock() { return ParentFlag(KID_LOCK_KEY, false); }

void ParentSettings::KidLock(engine::Runtime& runtime, bool on) {
    LocalStorage::SetInt(KID_LOCK_KEY, on ? 1 : 0);
    ApplyKidLock(runtime);
    SaveParentValue(runtime, KID_LOCK_KEY, on ? "on" : "off");
}

void ParentSettings::ApplyAll(engine::Runtime& runtime, bool keepLanguage) {
    ApplySound(runtime);
    // Off leaves the window as the command line made it (--fullscreen).
    if (KidLock()) ApplyKidLock(runtime);
    const std::string language = Language();
    if (!keepLanguage && !language.empty())
        if (engine::Localization* phrases = engine::Localization::Find()) phrases->SetLanguage(language);
    // The trace names the language in force, which differs from the saved one when `keepLanguage`
    // is true; the saved one stands in only when there is no localization.
    const engine::Localization* phrases = engine::Localization::Find();
    runtime.GetTrace().Write("parent_settings", {{"volume", Volume()},
                                                 {"music", Music()},
                                                 {"videosForCoinsPerDay", VideosForCoinsPerDay()},
                                                 {"breaks", Breaks()},
                                                 {"reminders", Reminders()},
                                                 {"language", phrases ? phrases->Language() : language},
                                                 {"kidLock", KidLock()}});
}

void ParentSettings::ApplySound(engine::Runtime& runtime) {
    engine::AudioMixer* mixer = runtime.FindSystem<engine::AudioMixer>();
    if (!mixer) return;
    mixer->MasterVolume(Volume());
    // Music is silenced through its own group, so turning it on again needs no remembered volume
    // and the master volume stays as set.
    mixer->AddGroup({.name = MUSIC_GROUP, .volume = Music() ? 1.0f : 0.0f});
}

// Works both ways: switching off releases the close requests and also leaves full screen. ApplyAll
// therefore calls it only when the lock is on.
void ParentSettings::ApplyKidLock(engine::Runtime& runtime) {
    const bool on = KidLock();
    runtime.HoldCloseRequests(on);
    if (engine::Platform* platform = runtime.GetPlatform()) platform->SetFullscreen(on);
}
