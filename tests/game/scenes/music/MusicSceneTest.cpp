#include <gtest/gtest.h>

#include "game/scenes/music/MusicRoomFixture.h"
#include "game/scenes/music/NoteToggler.h"

namespace {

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
    EXPECT_GT(filled, 0.3f) << "the song's seconds filled the bar";
    m.Step(120);
    EXPECT_EQ(m.Progress()->GetVal(), filled) << "holding it fills nothing";
}

}  // namespace
