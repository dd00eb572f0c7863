/*
 * Runs the parents' settings panel. OpenThroughGate leads through the parental gate to OpenPanel,
 * which fills in the values before showing them. Each control's method reads the current setting,
 * writes the new one through ParentSettings and ends in Changed, which plays the click and reads
 * everything back, so the panel shows what was stored rather than what was asked for. Starting
 * again takes a separate path through a dialog.
 */
#include "game/ui/parents/ParentsCorner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "game/ui/dialogs/DialogBoxCreator.h"
#include "game/ui/panels/ButtonSound.h"
#include "game/ui/panels/DeactivatePanelControl.h"
#include "game/ui/parents/ParentSettings.h"
#include "game/ui/parents/StartAgain.h"

namespace {
std::string OnOff(bool on) { return engine::Translate(on ? "Parents_On" : "Parents_Off"); }

void ShowValue(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->text = value;
}

// The language in force rather than the saved one, which is empty until a parent chooses. Without
// a localization it falls back to "en".
std::string CurrentLanguage() {
    const engine::Localization* phrases = engine::Localization::Find();
    return phrases ? phrases->Language() : "en";
}
}  // namespace

void ParentsCorner::SetPanel() { panelControl = std::make_unique<DeactivatePanelControl>(Panel.Get(), image.Get()); }

void ParentsCorner::OpenThroughGate() {
    PlayButtonSound();
    ParentalGate* askFirst = gate.Get();
    if (!askFirst) {
        engine::Log::Warning("parents", "no parental gate to ask; the parents' corner stays closed");
        return;
    }
    // The answer may come after this panel is destroyed, so the callback holds a Ref and looks the
    // panel up again instead of capturing `this`.
    engine::Ref<ParentsCorner> self(this);
    askFirst->Ask(GateDestination::ParentsSettings(), [self] {
        if (ParentsCorner* corner = self.Get()) corner->OpenPanel();
    });
}

void ParentsCorner::OpenPanel() {
    Refresh();
    BasePanel<ParentsCorner>::OpenPanel();
}

void ParentsCorner::Refresh() {
    ShowValue(volumeValue, std::to_string(static_cast<int>(std::lround(ParentSettings::Volume() * 100.0f))) + "%");
    ShowValue(musicValue, OnOff(ParentSettings::Music()));
    const int videos = ParentSettings::VideosForCoinsPerDay();
    // A limit of 0 is shown as the word for off, since it turns the offers off altogether.
    ShowValue(videosValue, videos > 0 ? std::to_string(videos) : OnOff(false));
    ShowValue(breaksValue, OnOff(ParentSettings::Breaks()));
    ShowValue(remindersValue, OnOff(ParentSettings::Reminders()));
    const std::string code = CurrentLanguage();
    const auto it = std::find_if(LANGUAGES.begin(), LANGUAGES.end(), [&](const LanguageChoice& l) { return code == l.code; });
    // A language in force that is not in LANGUAGES is shown by its bare code.
    ShowValue(languageValue, it != LANGUAGES.end() ? it->name : code);
    ShowValue(kidLockValue, OnOff(ParentSettings::KidLock()));
}

// Call it after the setting is written: Refresh reads from ParentSettings, and an earlier call
// would show the old value.
void ParentsCorner::Changed() {
    PlayButtonSound();
    Refresh();
}

void ParentsCorner::StepVolume(int steps) {
    // In whole steps, so ten presses from silence reach exactly full volume.
    const float tenths = std::round(ParentSettings::Volume() / VOLUME_STEP) + static_cast<float>(steps);
    // From 0.7, one step up gives 7 + 1 = 8 tenths, so 0.8. From full volume it gives 1.1, which
    // the setter clamps back to 1.
    ParentSettings::Volume(GetRuntime(), tenths * VOLUME_STEP);
    Changed();
}

void ParentsCorner::ToggleMusic() {
    ParentSettings::Music(GetRuntime(), !ParentSettings::Music());
    Changed();
}

void ParentsCorner::StepVideos(int steps) {
    // The setter clamps the sum to its range, so pressing down at 0 or up at the maximum changes
    // nothing.
    ParentSettings::VideosForCoinsPerDay(ParentSettings::VideosForCoinsPerDay() + steps);
    Changed();
}

void ParentsCorner::ToggleBreaks() {
    ParentSettings::Breaks(!ParentSettings::Breaks());
    Changed();
}

void ParentsCorner::ToggleReminders() {
    ParentSettings::Reminders(!ParentSettings::Reminders());
    Changed();
}

void ParentsCorner::NextLanguage() {
    const std::string code = CurrentLanguage();
    const auto it = std::find_if(LANGUAGES.begin(), LANGUAGES.end(), [&](const LanguageChoice& l) { return code == l.code; });
    // Wraps round: from "fr" at index 2, (2 + 1) % 3 gives 0, "en". A language that is not listed
    // also moves on to index 0.
    const std::size_t next = it == LANGUAGES.end() ? 0 : (static_cast<std::size_t>(it - LANGUAGES.begin()) + 1) % LANGUAGES.size();
    ParentSettings::Language(GetRuntime(), LANGUAGES[next].code);
    Changed();
}

void ParentsCorner::ToggleKidLock() {
    ParentSettings::KidLock(GetRuntime(), !ParentSettings::KidLock());
    Changed();
}

void ParentsCorner::AskStartAgain() {
    PlayButtonSound();
    DialogBoxCreator* dialogs = DialogBoxCreator::Instance();
    // Checked before the panel closes, so that without dialogs the parent stays where they were
    // and nothing is lost.
    if (!dialogs) {
        engine::Log::Warning("parents", "no dialogs to confirm with; the game is not started again");
        return;
    }
    // The dialogs sit under this panel: it steps aside while the question is asked.
    ClosePanel();
    engine::Ref<ParentsCorner> self(this);
    // No picture and no close button: the words naming what is lost take the whole card. Keeping
    // is the first answer, the one the back key gives, so no stray key press wipes a game.
    dialogs->CreateNewDialogBox(PhraseBuilder("Parents_StartAgainAsk"), PhraseBuilder("Parents_Keep"), PhraseBuilder("Parents_StartAgainYes"),
                                false, [self](ButtonClickType result) {
                                    ParentsCorner* corner = self.Get();
                                    if (!corner) return;
                                    // Only the second answer wipes the game; any other result
                                    // brings the panel back. It reopens directly, without the
                                    // gate, which was passed on the way in.
                                    if (result == ButtonClickType::ACCEPT2) StartAgain::Run(corner->GetRuntime());
                                    else corner->OpenPanel();
                                });
}
