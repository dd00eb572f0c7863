#include <gtest/gtest.h>

#include "engine/storage/WalletStore.h"
#include "game/scenes/exercise/GymFixture.h"

namespace {

// Entering, he stands still on the treadmill with the slider hidden: nothing fills and the
// machine is silent, though its sound already loops.
TEST(Gym, HeWaitsOnTheTreadmillUntilTheChildPlaysIt) {
    test::Gym g;
    ASSERT_NE(g.boy, nullptr);
    ASSERT_NE(g.boy->CurrentEquipment(), nullptr);
    EXPECT_EQ(g.boy->CurrentEquipment()->Name(), "BimblySpot") << "the treadmill is the first machine";
    EXPECT_FALSE(g.slider->IsShown());
    g.StepSeconds(5.0);
    EXPECT_EQ(g.Progress()->GetVal(), 0.0f);
    EXPECT_TRUE(g.boy->PlayerSounds->IsPlaying());
    EXPECT_EQ(g.Volume(), 0.0f);
}

// The slider comes up at half its range: a little over 30 s of exercise fill the gym at half
// speed, a little over 15 s at full speed, and a full workout pays.
TEST(Gym, ProgressFillsInProportionToTheSpeed) {
    struct Row {
        const char* name;
        float speed;
        double seconds;
    };
    for (const Row row : {Row{"half, as shown", -1.0f, 30.0}, Row{"full speed", 1.0f, 15.0}}) {
        SCOPED_TRACE(row.name);
        test::Gym g;
        const int coins = engine::WalletStore::For(g.t.runtime).Balance();
        g.Play("Treadmill");
        ASSERT_TRUE(g.slider->IsShown());
        EXPECT_FLOAT_EQ(g.SliderValue(), 0.5f) << "shown at half its maximum";
        if (row.speed >= 0.0f) g.SetSlider(row.speed);
        const float speed = row.speed >= 0.0f ? row.speed : 0.5f;
        EXPECT_FLOAT_EQ(g.boy->CurrentSpeed(), speed);
        int frames = 0;
        while (g.Progress()->GetVal() < 1.0f && frames < 40 * g.fps) {
            g.Step();
            ++frames;
        }
        const double seconds = frames / g.fps;
        EXPECT_GE(seconds, row.seconds);
        EXPECT_LE(seconds, row.seconds * 1.03) << "a little over";
        EXPECT_TRUE(g.boy->IsPerformingActivity("Activity")) << "he exercises while it fills";
        EXPECT_EQ(engine::WalletStore::For(g.t.runtime).Balance(), coins + 25);
    }
}

// The machine's sound is exactly as loud as the speed, silent at 0 though still playing.
TEST(Gym, TheMachineSoundIsAsLoudAsTheSpeed) {
    test::Gym g;
    g.Play("Treadmill");
    for (const float speed : {0.5f, 0.8f, 1.0f, 0.3f, 0.0f}) {
        SCOPED_TRACE(speed);
        g.SetSlider(speed);
        EXPECT_FLOAT_EQ(g.Volume(), speed);
        EXPECT_FLOAT_EQ(g.boy->CurrentSpeed(), speed);
    }
    EXPECT_TRUE(g.boy->PlayerSounds->IsPlaying());
    g.slider->IncreaseSpeed(true);
    EXPECT_FLOAT_EQ(g.Volume(), g.slider->modifyAmount) << "the plus button is one step";
    g.slider->IncreaseSpeed(false);
    g.slider->IncreaseSpeed(false);
    EXPECT_EQ(g.Volume(), 0.0f) << "never below the slider's range";
}

// The hand shows the slider when it comes up; moving it away from half hides the hand, and
// putting it back to exactly half does not bring the hand back.
TEST(Gym, MovingTheSliderHidesTheHandForGood) {
    test::Gym g;
    g.Play("Treadmill");
    EXPECT_TRUE(g.HandShown()) << "the hand shows the slider";
    g.SetSlider(0.5f);
    EXPECT_TRUE(g.HandShown()) << "no move yet";
    g.slider->IncreaseSpeed(true);
    EXPECT_FALSE(g.HandShown());
    g.SetSlider(g.slider->startingVal);
    EXPECT_FALSE(g.HandShown());
}

// Switching machine while running: the slider goes away, the old machine is off, and the new
// one stands still and silent (speed 0), so nothing fills until the slider is shown again.
TEST(Gym, ASwitchedMachineStartsStillWhateverTheOldOneRanAt) {
    test::Gym g;
    g.Play("Treadmill");
    g.SetSlider(1.0f);
    engine::GameObject* treadmill = g.boy->CurrentEquipment();
    g.StepSeconds(1.0);
    GymMachine* bike = g.Machine("ExerciseBike");
    bike->Purchase(0);
    // The bike's figure once ran fast (left so by an earlier ride in this visit).
    bike->equipment->GetComponentInChildren<engine::Animator>(true)->SetFloat(GymScenePlayer::SPEED, 0.9f);
    g.boy->PlayEquipment(*bike->equipment.Get());
    EXPECT_FALSE(g.slider->IsShown());
    EXPECT_FALSE(treadmill->ActiveSelf());
    EXPECT_TRUE(bike->equipment->ActiveSelf());
    EXPECT_EQ(g.boy->CurrentEquipment(), bike->equipment.Get());
    EXPECT_EQ(g.boy->CurrentSpeed(), 0.0f) << "the new machine is still";
    EXPECT_EQ(g.Volume(), 0.0f);
    const float before = g.Progress()->GetVal();
    g.StepSeconds(3.0);
    EXPECT_EQ(g.Progress()->GetVal(), before) << "nothing fills at speed 0";
    g.slider->Show();
    EXPECT_FLOAT_EQ(g.boy->CurrentSpeed(), 0.5f);
    g.StepSeconds(3.0);
    EXPECT_GT(g.Progress()->GetVal(), before);
    EXPECT_TRUE(g.boy->IsPerformingActivity("Activity")) << "he pedals";
}

// A machine not owned yet is bought, not played: the boy stays on the one he is on.
TEST(Gym, AMachineNotOwnedIsBoughtFirst) {
    test::Gym g;
    engine::GameObject* treadmill = g.boy->CurrentEquipment();
    VirtualItemShowcase* shop = VirtualItemShowcase::Instance();
    GymMachine* weights = g.Machine("Dumbbells");
    shop->ShowcaseItem(weights, false);
    shop->OnActionBtnClicked();
    g.Step(2);
    EXPECT_EQ(g.boy->CurrentEquipment(), treadmill);
    EXPECT_FALSE(g.slider->IsShown());
}

}  // namespace
