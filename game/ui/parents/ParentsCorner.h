#pragma once
#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/gate/ParentalGate.h"
#include "game/ui/panels/BasePanel.h"

/// The parents' corner, behind the parental gate (reached from the information panel): one
/// volume, music on or off, the daily limit of videos for coins, breaks between activities,
/// reminders, the language, the kid lock and "start again". Each change is saved and in force
/// at once (ParentSettings); the value shown beside each control follows.
class ParentsCorner : public BasePanel<ParentsCorner> {
public:
    /// The languages offered, by their own names.
    struct LanguageChoice {
        const char* code;
        const char* name;
    };
    static constexpr std::array<LanguageChoice, 3> LANGUAGES{{{"en", "English"}, {"es", "Español"}, {"fr", "Français"}}};
    static constexpr float VOLUME_STEP = 0.1f;

    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::Component> image;
    /// Asked before the corner opens; without it the corner stays closed.
    engine::Ref<ParentalGate> gate;
    /// The value beside each control.
    engine::Ref<engine::Text> volumeValue, musicValue, videosValue, breaksValue, remindersValue, languageValue, kidLockValue;

    ParentsCorner() { Initialize(this); }

    /// Asks the gate, then opens.
    void OpenThroughGate();
    void OpenPanel() override;

    void VolumeDown() { StepVolume(-1); }
    void VolumeUp() { StepVolume(1); }
    void ToggleMusic();
    void VideosDown() { StepVideos(-1); }
    void VideosUp() { StepVideos(1); }
    void ToggleBreaks();
    void ToggleReminders();
    /// The next language of LANGUAGES.
    void NextLanguage();
    void ToggleKidLock();
    /// Asks, naming what is lost, then starts the game again (StartAgain).
    void AskStartAgain();

    /// The values shown, read again from the settings.
    void Refresh();

protected:
    void SetPanel() override;

private:
    void StepVolume(int steps);
    void StepVideos(int steps);
    void Changed();
};
