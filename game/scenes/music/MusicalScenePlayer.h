#pragma once
#include <string>

#include "engine/core/ScopedSubscription.h"
#include "game/character/DelayedAudio.h"
#include "game/economy/NonConsumableObject.h"
#include "game/scenes/common/ActivityScenePlayer.h"
#include "game/scenes/music/MusicInstrumet.h"
#include "game/scenes/music/NoteToggler.h"

/// Bimbly in the music room. He takes up the instrument chosen in the shop and either plays
/// its whole song or, in note mode, a note for every key the child presses, with a pose to
/// match. Every frame of playing (an "Activity" state) fills the activity: 15 s of it from
/// empty to full.
class MusicalScenePlayer : public ActivityScenePlayer<MusicalScenePlayer> {
public:
    static constexpr float SECONDS_TO_FILL = 15.0f;
    static constexpr const char* FULL = "Full";
    static constexpr const char* RELEASE = "Release";
    /// Key i poses as "Key_" + (i mod KEY_POSES).
    static constexpr int KEY_POSES = 3;

    /// The instrument shown, or none when the shown item is no instrument.
    engine::Ref<MusicInstrumet> currentInstuemnt;
    engine::Ref<NoteToggler> ModeTogglerObj;
    /// False: full-song mode. Kept while the scene lives, never saved.
    bool NoteMode = false;
    /// The item last given by SetActivity.
    engine::Ref<NonConsumableObject> selectedObj;

    MusicalScenePlayer() { Initialize(this); }

    NonConsumableObject* SelectedObj() const { return selectedObj.Get(); }
    /// The item the shop shows; the switch is on exactly when it is an owned instrument.
    void SetActivity(NonConsumableObject* item);
    /// Buys the selected item, or plays it when owned; nothing for an item of another shelf.
    void PlaySelectedActivity();
    /// Takes the instrument up afresh and plays it in the current mode.
    void SelectInstrument();
    void PlayFullInstrument();
    void PlayNoteInstrument();
    /// Key `i`: its pose and its note over whatever sounds; a negative `i` lets go.
    void PlayNote(int i);
    /// Flips between the song and the keys.
    void ToggleMusicMode();
    /// Silence, the triggers cleared, the instrument held in its pose, no panel up.
    void Reset();
    void PlayDelayedAudio(const DelayedAudio& audio);

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    /// His songs are the room's music.
    void PlayBGM() override { HoldBGM(); }

private:
    /// On the showcase's opening: the switch on exactly when the instrument is owned, at 0.
    void ResetToggler();
    void ResetTriggers();
    bool OwnsInstrument() const;
    void Trace(const char* what, const std::string& clip);

    /// The song was started and has not ended yet: at its end he lets go.
    bool songPlaying_ = false;
    engine::ScopedSubscription showcaseOpened_;
};
