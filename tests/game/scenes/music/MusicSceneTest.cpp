#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "TempDir.h"
#include "engine/audio/AudioTestTools.h"
#include "engine/core/Assets.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/common/PerformedItem.h"
#include "game/scenes/music/InstrumentKey.h"
#include "game/scenes/music/MusicBook.h"
#include "game/scenes/music/MusicRoomFixture.h"
#include "game/scenes/music/NoteToggler.h"
#include "game/ui/controls/HelperManager.h"
#include "game/ui/dialogs/DialogBox.h"
#include "game/ui/panels/PanelManager.h"

namespace {

bool MusicHandShown() {
    HelperManager* helper = HelperManager::Instance();
    engine::RectTransform* hand = helper ? helper->HelperTransform() : nullptr;
    return hand && hand->Host().ActiveInHierarchy();
}

float ShowcaseAlpha() { return VirtualItemShowcase::Instance()->canvasGroup->Alpha(); }

// The drum is the child's from the start: Play takes it up and plays its whole song, which
// fills the activity while it sounds; at its end he lowers the sticks and the filling stops.
TEST(MusicRoom, PlayTakesTheDrumUpAndPlaysItsSongWhole) {
    test::MusicRoom m;
    ASSERT_NE(m.boy, nullptr);
    ASSERT_EQ(m.boy->SelectedObj(), m.Instrument("Drum")) << "the shown instrument is told to him";
    m.PressPlay();
    EXPECT_EQ(m.Anim().CurrentStateName(), "Drum_Song");
    ASSERT_NE(m.Voice().Clip(), nullptr);
    EXPECT_EQ(m.Voice().Clip()->Name(), "song_drum");
    EXPECT_TRUE(m.Voice().IsPlaying());
    const float length = m.Voice().Clip()->Length();
    m.Step(static_cast<int>(60.0f * (length + 0.2f)) + 30);
    EXPECT_FALSE(m.Voice().IsPlaying());
    EXPECT_EQ(m.Anim().CurrentStateName(), "Drum") << "back to holding it";
    const float filled = m.Progress()->GetVal();
    EXPECT_NEAR(filled, (length + 0.1f) / MusicalScenePlayer::SECONDS_TO_FILL, 0.05f) << "the song's seconds filled the bar";
    m.Step(120);
    EXPECT_EQ(m.Progress()->GetVal(), filled) << "holding it fills nothing";
}

// The switch stops the song at once and puts the drum's pads up (the showcase steps aside and
// the helper hand moves from the first pad to the second); switched back, the song starts over
// and the pads go.
TEST(MusicRoom, TheSwitchStopsTheSongForThePadsAndBack) {
    test::MusicRoom m;
    m.PressPlay();
    m.Step(30);
    NoteToggler* toggler = m.boy->ModeTogglerObj.Get();
    ASSERT_TRUE(toggler->Interactable()) << "an owned instrument can switch";
    toggler->Toggle();
    m.Step();
    EXPECT_TRUE(m.boy->NoteMode);
    EXPECT_FALSE(m.Voice().IsPlaying()) << "the song stops";
    EXPECT_EQ(m.PanelUp(), "Drum");
    EXPECT_EQ(ShowcaseAlpha(), 0.0f);
    EXPECT_TRUE(MusicHandShown());
    EXPECT_EQ(m.Anim().CurrentStateName(), "Drum");
    toggler->Toggle();
    m.Step();
    EXPECT_FALSE(m.boy->NoteMode);
    EXPECT_EQ(m.PanelUp(), "");
    EXPECT_EQ(ShowcaseAlpha(), 1.0f);
    EXPECT_TRUE(m.Voice().IsPlaying());
    EXPECT_EQ(m.Voice().TimeSamples(), 0) << "from its start, after the delay";
    EXPECT_EQ(m.Anim().CurrentStateName(), "Drum_Song");
}

// Key i strikes pose "Key_" + (i mod 3) and sounds note (i mod the notes): with three notes,
// key 4 is pose 1 and note 1. The note sounds over what plays; letting go releases the pose;
// a key hides the helper hand. Without notes a key only strikes the pose.
TEST(MusicRoom, AKeyStrikesItsPoseAndSoundsItsNote) {
    test::MusicRoom m;
    m.PressPlay();
    m.boy->ModeTogglerObj->Toggle();
    m.Step();
    MusicInstrumet* drum = m.Instrument("Drum");
    drum->NoteItemSounds.resize(3);
    struct Row {
        int key;
        const char* state;
        const char* note;
    };
    for (const Row row : {Row{0, "Drum_Key0", "drum_0"}, Row{4, "Drum_Key1", "drum_1"}, Row{5, "Drum_Key2", "drum_2"}}) {
        SCOPED_TRACE(row.key);
        m.boy->PlayNote(row.key);
        m.Step();
        EXPECT_EQ(m.Anim().CurrentStateName(), row.state);
        EXPECT_EQ(m.Voice().OneShotsPlaying(), 1);
        EXPECT_FALSE(MusicHandShown());
        m.boy->PlayNote(-1);
        m.Step(6);
        EXPECT_EQ(m.Anim().CurrentStateName(), "Drum") << "let go";
        m.Step(60);
    }
    const auto traced = m.t.Events("sound_played");
    int notes = 0;
    for (const auto& line : traced)
        if (line.value("kind", "") == "note") ++notes;
    EXPECT_EQ(notes, 3);
    drum->NoteItemSounds.clear();
    m.boy->PlayNote(2);
    m.Step();
    EXPECT_EQ(m.Anim().CurrentStateName(), "Drum_Key2");
    EXPECT_EQ(m.Voice().OneShotsPlaying(), 0) << "no notes, no sound";
}

// A real finger on a pad: down sounds at once and lights it, up releases.
TEST(MusicRoom, APadSoundsWhenTheFingerComesDown) {
    test::MusicRoom m;
    m.PressPlay();
    m.boy->ModeTogglerObj->Toggle();
    m.Step(30);
    engine::RectTransform* panel = PlayInstrument::Instance()->GetInstrument("Drum");
    ASSERT_NE(panel, nullptr);
    const std::vector<InstrumentKey*> pads = panel->Host().GetComponentsInChildren<InstrumentKey>(true);
    ASSERT_EQ(pads.size(), 4u);
    const glm::vec2 at = pads[2]->Host().GetComponent<engine::RectTransform>()->ScreenRect().Center();
    const glm::vec4 before = pads[2]->face->color;
    m.t.platform.Push({.kind = engine::PlatformEvent::Kind::PointerDown, .position = at});
    m.Step();
    EXPECT_EQ(m.Anim().CurrentStateName(), "Drum_Key2");
    EXPECT_EQ(m.Voice().OneShotsPlaying(), 1);
    EXPECT_NE(pads[2]->face->color, before) << "lit";
    m.t.platform.Push({.kind = engine::PlatformEvent::Kind::PointerUp, .position = at});
    m.Step(6);
    EXPECT_EQ(pads[2]->face->color, before);
    EXPECT_EQ(m.Anim().CurrentStateName(), "Drum");
}

// The guitar's strings are thin, but their touch areas meet: a finger between two strings
// still plucks one.
TEST(MusicRoom, NoTapBetweenTwoStringsIsLost) {
    test::MusicRoom m;
    engine::RectTransform* panel = PlayInstrument::Instance()->GetInstrument("Guitar");
    ASSERT_NE(panel, nullptr);
    panel->Host().SetActive(true);
    m.Step();
    const std::vector<InstrumentKey*> strings = panel->Host().GetComponentsInChildren<InstrumentKey>(true);
    ASSERT_EQ(strings.size(), 6u);
    for (std::size_t i = 1; i < strings.size(); ++i) {
        const engine::Rect left = strings[i - 1]->Host().GetComponent<engine::RectTransform>()->ScreenRect();
        const engine::Rect right = strings[i]->Host().GetComponent<engine::RectTransform>()->ScreenRect();
        EXPECT_GE(left.max.x + 0.5f, right.min.x) << "a gap after string " << i - 1;
    }
}

// With no instrument shown the switch is off and nothing plays, whatever is pressed; an item
// of another kind given to the room counts as no instrument.
TEST(MusicRoom, WithoutAnInstrumentTheSwitchIsOffAndNothingPlays) {
    test::MusicRoom m;
    engine::WalletStore::For(m.t.runtime).AddItem("HappyDance");
    PerformedItem& dance = m.t.Create("Dance").AddComponent<PerformedItem>([](PerformedItem& p) { p.Name = "HappyDance"; });
    ASSERT_TRUE(dance.IsPurchased());
    m.boy->SetActivity(&dance);
    NoteToggler* toggler = m.boy->ModeTogglerObj.Get();
    EXPECT_FALSE(toggler->Interactable());
    toggler->Toggle();
    m.boy->ToggleMusicMode();
    m.boy->SelectInstrument();
    m.boy->PlayNote(1);
    m.Step(2);
    EXPECT_FALSE(m.boy->NoteMode);
    EXPECT_FALSE(m.Voice().IsPlaying());
    EXPECT_EQ(m.Voice().OneShotsPlaying(), 0);
    EXPECT_EQ(m.PanelUp(), "");
    EXPECT_EQ(m.t.Events("anim_trigger").size(), 0u);
}

// The switch is on exactly while the shown instrument is owned: browsing to one not owned
// turns it off, back to the drum on, and the showcase's opening applies the rule again.
TEST(MusicRoom, TheSwitchFollowsWhetherTheShownInstrumentIsOwned) {
    test::MusicRoom m;
    NoteToggler* toggler = m.boy->ModeTogglerObj.Get();
    EXPECT_TRUE(toggler->Interactable()) << "the drum, owned";
    m.Browse("Xylophone");
    EXPECT_FALSE(toggler->Interactable());
    m.Browse("Drum");
    EXPECT_TRUE(toggler->Interactable());
    toggler->SetInteractable(false);
    VirtualItemShowcase::Instance()->OnOpenEvent.Raise();
    EXPECT_TRUE(toggler->Interactable()) << "the opening resets it";
}

// An instrument not owned is bought with Play (coins taken) and played at once, in the mode
// the room is in; without the coins it is not, and nothing plays.
TEST(MusicRoom, AnInstrumentBoughtPlaysAtOnce) {
    for (const bool rich : {true, false}) {
        SCOPED_TRACE(rich ? "enough coins" : "too few coins");
        test::MusicRoom m(rich ? 500 : 10);
        m.Browse("Piano");
        const int price = m.Instrument("Piano")->Price();
        const int before = engine::WalletStore::For(m.t.runtime).Balance();
        m.PressPlay();
        // Below its level it costs twice, and the child is asked first.
        auto* dialog = dynamic_cast<DialogBox*>(PanelManager::Instance()->GetLastPanel());
        ASSERT_NE(dialog, nullptr);
        dialog->Button1->Click();
        m.Step(2);
        EXPECT_EQ(m.Instrument("Piano")->IsPurchased(), rich);
        EXPECT_EQ(engine::WalletStore::For(m.t.runtime).Balance(), rich ? before - 2 * price : before) << "bought below its level";
        EXPECT_EQ(m.Voice().IsPlaying(), rich);
        EXPECT_EQ(m.Anim().CurrentStateName(), rich ? "Piano_Song" : "Idle");
    }
}

// A note file sounds the note its instrument's data names, within 20 cents.
TEST(MusicAssets, EveryKeySoundsTheNoteItsDataNames) {
    test::TestRuntime t;
    const MusicBook::Book book = MusicBook::Read(t.runtime.GetAssets());
    ASSERT_EQ(book.instruments.size(), 5u);
    for (const MusicBook::Instrument& instrument : book.instruments) {
        ASSERT_FALSE(instrument.notes.empty()) << instrument.id;
        for (const MusicBook::Note& note : instrument.notes) {
            SCOPED_TRACE(note.clip);
            const std::shared_ptr<engine::AudioClip> clip = engine::AudioClip::Load(note.clip);
            ASSERT_NE(clip, nullptr);
            // The ringing body, after the strike's noise.
            const int from = clip->Frequency() / 20, to = std::min(clip->Samples(), clip->Frequency() * 2 / 5);
            std::vector<float> body;
            for (int i = from; i < to; ++i) body.push_back(clip->Data()[static_cast<std::size_t>(i * clip->Channels())]);
            const double wanted = MusicBook::NoteHz(note.note);
            ASSERT_GT(wanted, 0.0) << note.note;
            const double heard = audiotest::EstimateF0(body, clip->Frequency(), 60, 1200);
            ASSERT_GT(heard, 0.0);
            EXPECT_LT(std::abs(1200.0 * std::log2(heard / wanted)), 20.0) << note.note << ": heard " << heard << " Hz";
        }
    }
}

TEST(MusicAssets, NoteNamesReadAsTheirFrequencies) {
    struct Row {
        const char* name;
        double hz;
    };
    for (const Row row : {Row{"A4", 440.0}, Row{"C4", 261.626}, Row{"E2", 82.407}, Row{"F#3", 184.997}, Row{"Bb2", 116.541},
                          Row{"H4", 0.0}, Row{"C", 0.0}, Row{"C4x", 0.0}}) {
        SCOPED_TRACE(row.name);
        EXPECT_NEAR(MusicBook::NoteHz(row.name), row.hz, 0.01);
    }
}

}  // namespace

namespace {

// The room's data: an entry without an id, an instrument without a song and anything that is
// no entry are dropped, the rest kept as written; a missing or broken file is an empty book.
TEST(MusicAssets, TheBookKeepsWhatIsWholeAndDropsTheRest) {
    const test::TempDir dir("music-book");
    std::filesystem::create_directories(dir / "music");
    const engine::Assets assets(dir.Path());
    struct Row {
        const char* name;
        const char* text;
        std::size_t instruments, dances;
    };
    const Row rows[] = {
        {"mixed",
         R"({"instruments": [{"id": "Bell", "panel": "pads", "song": {"clip": "s.wav", "delay": 0.5}, "notes": [{"note": "C4", "clip": "c.wav"}, 7]},
                              {"panel": "keys", "song": {"clip": "s.wav"}}, {"id": "Mute"}, "drum"],
             "dances": [{"id": "Hop", "tune": "t.flac"}, {"tune": "x.flac"}, 3]})",
         1, 1},
        {"not json", "{\"instruments\": [", 0, 0},
        {"not an object", "[1, 2]", 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::ofstream(dir / MusicBook::PATH) << row.text;
        const MusicBook::Book book = MusicBook::Read(assets);
        ASSERT_EQ(book.instruments.size(), row.instruments);
        EXPECT_EQ(book.dances.size(), row.dances);
        if (row.instruments == 0) continue;
        const MusicBook::Instrument& bell = book.instruments.front();
        EXPECT_EQ(bell.id, "Bell");
        EXPECT_EQ(bell.songDelay, 0.5f);
        ASSERT_EQ(bell.notes.size(), 1u) << "the note that is no entry is dropped";
        EXPECT_EQ(bell.notes.front().note, "C4");
        EXPECT_EQ(book.dances.front().tune, "t.flac");
    }
    std::filesystem::remove(dir / MusicBook::PATH);
    EXPECT_TRUE(MusicBook::Read(assets).instruments.empty());
}

}  // namespace
