/*
 * Runs the music room's play: it tracks the selected instrument and either plays its whole song or
 * opens its keys. SetActivity stores the choice, PlaySelectedActivity checks that it is owned, and
 * SelectInstrument starts the current mode. Reset comes before either mode starts, so a song, a
 * pose trigger or a panel from before does not linger. While a song runs, songPlaying_ tells
 * OnUpdate to watch for its end.
 */
#include "game/scenes/music/MusicalScenePlayer.h"

#include "game/economy/showcase/VirtualItemShowcase.h"
#include "game/scenes/music/PlayInstrument.h"
#include "game/ui/controls/HelperManager.h"

void MusicalScenePlayer::OnStart() {
    ActivityScenePlayer::OnStart();
    if (VirtualItemShowcase* showcase = VirtualItemShowcase::Instance())
        showcaseOpened_ = showcase->OnOpenEvent.Listen(this, &MusicalScenePlayer::ResetToggler);
}

void MusicalScenePlayer::OnDestroy() {
    ActivityScenePlayer::OnDestroy();
    showcaseOpened_ = {};
}

void MusicalScenePlayer::OnUpdate() {
    ActivityScenePlayer::OnUpdate();
    ReportActivityFrame(SECONDS_TO_FILL);
    const engine::AudioSource* sounds = PlayerSounds.Get();
    const ISceneAudio* sceneAudio = GetRuntime().Get<ISceneAudio>();
    // A paused scene can leave the source silent in the middle of a song, so silence counts as the
    // end only when the scene's audio is not paused.
    if (!songPlaying_ || !sounds || sounds->IsPlaying() || (sceneAudio && sceneAudio->IsPaused())) return;
    // The song is over: he lowers the instrument until the child plays again.
    songPlaying_ = false;
    if (engine::Animator* animator = PlayerAnimator.Get()) animator->SetTrigger(RELEASE);
}

bool MusicalScenePlayer::OwnsInstrument() const {
    MusicInstrumet* instrument = currentInstuemnt.Get();
    return instrument && instrument->IsPurchased();
}

void MusicalScenePlayer::ResetToggler() {
    if (NoteToggler* toggler = ModeTogglerObj.Get()) toggler->SetInteractable(OwnsInstrument());
}

void MusicalScenePlayer::SetActivity(NonConsumableObject* item) {
    selectedObj = item;
    // The cast gives null for no item or for one that is not an instrument. The methods that play
    // then return early, and the switch is locked.
    currentInstuemnt = dynamic_cast<MusicInstrumet*>(item);
    // Without an instrument there is no mode to switch.
    ResetToggler();
}

void MusicalScenePlayer::PlaySelectedActivity() {
    VirtualItemShowcase* showcase = VirtualItemShowcase::Instance();
    NonConsumableObject* item = selectedObj.Get();
    if (!showcase || !item || !showcase->CheckIfSameCollection(item)) return;
    // An item not yet owned goes to the purchase instead of playing. Once bought, its OnPurchase
    // calls this method again, and that time it passes this check and starts.
    if (!item->IsPurchased()) return showcase->CheckForPriceAndInitPurchase(item, ShowDialog::Yes);
    showcase->SetWobbleEffect(false);
    ResetToggler();
    SelectInstrument();
}

void MusicalScenePlayer::SelectInstrument() {
    Reset();
    if (NoteToggler* toggler = ModeTogglerObj.Get()) toggler->Reset();
    if (NoteMode)
        PlayNoteInstrument();
    else
        PlayFullInstrument();
}

void MusicalScenePlayer::ResetTriggers() {
    engine::Animator* animator = PlayerAnimator.Get();
    if (!animator) return;
    // A trigger left pending could fire later and pull him into an old pose. The key names must
    // cover what PlayNote builds from i % KEY_POSES, so a further pose has to be added here too.
    for (const char* trigger : {FULL, "Key_0", "Key_1", "Key_2", RELEASE}) animator->ResetTrigger(trigger);
}

void MusicalScenePlayer::Reset() {
    ResetTriggers();
    // Cleared along with stopping the sound; otherwise OnUpdate would take the silence for the
    // song's natural end and fire RELEASE into the new pose.
    songPlaying_ = false;
    if (engine::AudioSource* sounds = PlayerSounds.Get()) sounds->Stop();
    if (const MusicInstrumet* instrument = currentInstuemnt.Get()) PlayAnim(instrument->PurchasedID());
    if (PlayInstrument* holder = PlayInstrument::Instance()) holder->Play("");
}

void MusicalScenePlayer::PlayFullInstrument() {
    const MusicInstrumet* instrument = currentInstuemnt.Get();
    if (!instrument) return;
    if (engine::Animator* animator = PlayerAnimator.Get()) animator->SetTrigger(FULL);
    PlayDelayedAudio(instrument->FullItemSound);
    // Without a clip there is no end to wait for, so OnUpdate must not watch for one.
    songPlaying_ = instrument->FullItemSound.clip != nullptr;
}

void MusicalScenePlayer::PlayNoteInstrument() {
    MusicInstrumet* instrument = currentInstuemnt.Get();
    if (!instrument) return;
    if (PlayInstrument* holder = PlayInstrument::Instance()) holder->Play(instrument->PurchasedID());
    instrument->ShowHelper();
}

// Called by a key with its index on press and with a negative value on release. Both need a
// selected instrument, and both put the helper hand away.
void MusicalScenePlayer::PlayNote(int i) {
    const MusicInstrumet* instrument = currentInstuemnt.Get();
    if (!instrument) return;
    ResetTriggers();
    engine::Animator* animator = PlayerAnimator.Get();
    if (i < 0) {
        if (animator) animator->SetTrigger(RELEASE);
    } else {
        if (animator) animator->SetTrigger("Key_" + std::to_string(i % KEY_POSES));
        const std::vector<DelayedAudio>& notes = instrument->NoteItemSounds;
        // An instrument without notes strikes its pose in silence.
        if (!notes.empty()) {
            // The index wraps around the sounds, so it is always in range: with five sounds, index
            // 7 plays the one at 2.
            const std::shared_ptr<engine::AudioClip>& clip = notes[static_cast<std::size_t>(i) % notes.size()].clip;
            if (engine::AudioSource* sounds = PlayerSounds.Get(); sounds && clip) {
                sounds->PlayOneShot(clip, 1.0f);
                Trace("note", clip->Name());
            }
        }
    }
    if (HelperManager* helper = HelperManager::Instance()) helper->HideHelper();
}

void MusicalScenePlayer::ToggleMusicMode() {
    if (!currentInstuemnt) return;
    // The old mode is cleared before the flag flips, so the song is silent before the keys open,
    // and the other way round.
    Reset();
    NoteMode = !NoteMode;
    if (NoteMode)
        PlayNoteInstrument();
    else
        PlayFullInstrument();
}

void MusicalScenePlayer::PlayDelayedAudio(const DelayedAudio& audio) {
    if (!audio.clip) return;
    // Written when the song is requested, so the trace entry comes before the delay has passed.
    Trace("song", audio.clip->Name());
    PlayAudio(audio.clip, audio.delay);
}

void MusicalScenePlayer::Trace(const char* what, const std::string& clip) {
    GetRuntime().GetTrace().Write("sound_played", {{"clip", clip}, {"player", Host().Name()}, {"kind", what}});
}
