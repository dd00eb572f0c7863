#include <gtest/gtest.h>

#include "engine/storage/WalletStore.h"
#include "game/character/BGMAudioPlayer.h"
#include "game/scenes/exercise/YogaFixture.h"
#include "game/world/PlayerInput.h"

namespace {

// Each pose of the shop, played, runs the state of its name at the height for poses, and a
// little over fifteen seconds of poses fill the activity from empty (and pay).
TEST(Yoga, EachPosePlaysItsStateAndFifteenSecondsOfPosesFillTheRoom) {
    for (const char* pose : {"TreePose", "CatPose", "FrogPose", "StarPose"}) {
        SCOPED_TRACE(pose);
        test::Yoga y;
        ASSERT_NE(y.boy, nullptr);
        const int coins = engine::WalletStore::For(y.t.runtime).Balance();
        int posing = 0;
        while (y.Progress()->GetVal() < 1.0f && posing < 20 * y.fps) {
            if (!y.boy->InActivityState() && y.Anim().IsTag("Idle")) y.Play(pose);
            // A frame counts when it begins in the pose: that is when he reports it.
            if (y.boy->InActivityState()) {
                ++posing;
                EXPECT_TRUE(y.Anim().IsName(pose)) << y.Anim().CurrentStateName();
            }
            y.Step();
        }
        EXPECT_FALSE(y.boy->isMassage);
        EXPECT_EQ(y.boy->HostTransform().LocalPosition(), glm::vec3(0.0f, y.boy->exerciesPos, 0.0f));
        const double seconds = posing / y.fps;
        EXPECT_GE(seconds, 15.0);
        EXPECT_LE(seconds, 15.4) << "a little over fifteen seconds";
        EXPECT_EQ(engine::WalletStore::For(y.t.runtime).Balance(), coins + 25);
    }
}

// Pressing play for the pose that runs does not restart it; a pose of the other shelf, or one
// not owned, is not played (the one not owned is offered for sale instead).
TEST(Yoga, PlayDoesNotRestartAPoseAndNeedsItsShelfAndOwnership) {
    test::Yoga y;
    y.Play("TreePose");
    y.StepSeconds(2.0);
    const float at = y.Anim().NormalizedTime();
    y.Press(*y.Item<NonConsumableObject>("TreePose"));
    EXPECT_TRUE(y.Anim().IsName("TreePose"));
    EXPECT_GE(y.Anim().NormalizedTime(), at) << "not restarted";
    y.StepSeconds(5.0);
    ASSERT_TRUE(y.Anim().IsTag("Idle"));

    YogaPose* cat = y.Item<YogaPose>("CatPose");
    y.boy->SetActivity(cat);
    y.boy->PlaySelectedActivity();
    y.Step(2);
    EXPECT_TRUE(y.Anim().IsTag("Idle")) << "not owned: not played";
    cat->Purchase(0);
    VirtualItemShowcase::Instance()->ShowcaseCollection(y.Item<Massage>("MassageBall")->Host().GetComponentInParent<BaseItemCollection>(), false);
    y.boy->SetActivity(cat);
    y.boy->PlaySelectedActivity();
    y.Step(2);
    EXPECT_TRUE(y.Anim().IsTag("Idle")) << "the shop shows another shelf";
}

// Touches move his eyes only while he rests or looks: never during a pose.
TEST(Yoga, TouchesDuringAPoseDoNotMoveTheEyes) {
    test::Yoga y;
    PlayerInput* input = PlayerInput::Instance();
    input->ScreenTouchDown.Raise({100.0f, 600.0f, 0.0f}, nullptr);
    EXPECT_TRUE(y.Anim().GetBool("IsLooking")) << "resting, he looks";
    input->ScreenTouchUp.Raise({100.0f, 600.0f, 0.0f});
    y.StepSeconds(2.0);
    y.Play("StarPose");
    y.StepSeconds(1.0);
    ASSERT_TRUE(y.boy->InActivityState());
    const glm::vec2 eyes{y.Anim().GetFloat("MouseX"), y.Anim().GetFloat("MouseY")};
    for (int i = 0; i < 30; ++i) {
        input->ScreenTouchDown.Raise({1200.0f, 100.0f, 0.0f}, nullptr);
        y.Step();
    }
    EXPECT_FALSE(y.Anim().GetBool("IsLooking"));
    EXPECT_EQ(glm::vec2(y.Anim().GetFloat("MouseX"), y.Anim().GetFloat("MouseY")), eyes);
}

// The massage: he lies down at the massage height; the hand shows the stroke half a second
// after the choice and goes once the tool moves; the tool over him soothes him (the ball) or
// tickles him (the feather) until the finger lets go; playing the massage again only soothes;
// a pose afterwards stands him up at the height for poses.
TEST(Yoga, TheMassageLaysHimDownAndTheToolOverHimSoothesOrTickles) {
    test::Yoga y;
    HelperManager::Instance()->HideHelper();
    y.Play("MassageBall");
    EXPECT_TRUE(y.boy->isMassage);
    EXPECT_EQ(y.boy->HostTransform().LocalPosition(), glm::vec3(0.0f, y.boy->massasgePos, 0.0f));
    EXPECT_FALSE(y.HandShown()) << "not at once";
    y.StepSeconds(0.6);
    EXPECT_TRUE(y.HandShown()) << "the stroke is shown";
    EXPECT_TRUE(y.Anim().IsName("Massage"));

    Massage* ball = y.Item<Massage>("MassageBall");
    ball->Drag({});
    EXPECT_FALSE(y.HandShown()) << "moving the tool hides the hand";
    PlayerInput* input = PlayerInput::Instance();
    const glm::vec3 onHim{640.0f, 170.0f, 0.0f};
    const glm::vec3 beside{80.0f, 650.0f, 0.0f};
    input->ScreenTouchDown.Raise(beside, ball);
    EXPECT_FALSE(y.Anim().GetBool("Relaxing")) << "not over him";
    input->ScreenTouchDown.Raise(onHim, ball);
    EXPECT_TRUE(y.Anim().GetBool("Relaxing"));
    y.StepSeconds(1.0);
    EXPECT_TRUE(y.Anim().IsName("Soothed"));
    input->ScreenTouchUp.Raise(onHim);
    EXPECT_FALSE(y.Anim().GetBool("Relaxing"));

    Massage* feather = y.Item<Massage>("FeatherTickler");
    input->ScreenTouchDown.Raise(onHim, feather);
    EXPECT_TRUE(y.Anim().GetBool("Tickling"));
    EXPECT_EQ(y.boy->PlayerSounds->Clip(), y.boy->giggleClip) << "he giggles";
    EXPECT_TRUE(y.boy->PlayerSounds->IsPlaying());
    y.StepSeconds(0.5);
    EXPECT_TRUE(y.Anim().IsName("Tickled"));
    input->ScreenTouchUp.Raise(onHim);
    EXPECT_FALSE(y.Anim().GetBool("Tickling"));
    y.StepSeconds(0.5);

    y.Play("MassageRoller");
    EXPECT_TRUE(y.Anim().GetBool("Relaxing")) << "the massage played again only soothes";
    EXPECT_TRUE(y.boy->isMassage);
    input->ScreenTouchUp.Raise(onHim);

    y.Play("FrogPose");
    EXPECT_FALSE(y.boy->isMassage);
    EXPECT_EQ(y.boy->HostTransform().LocalPosition(), glm::vec3(0.0f, y.boy->exerciesPos, 0.0f));
    y.StepSeconds(0.5);
    EXPECT_TRUE(y.Anim().IsName("FrogPose"));
}

}  // namespace

namespace {

// The room plays its own calm music, at 0.3, not the general one.
TEST(Yoga, TheRoomPlaysTheYogaMusic) {
    test::Yoga y;
    BGMAudioPlayer* music = BGMAudioPlayer::Instance();
    ASSERT_NE(music, nullptr);
    ASSERT_NE(music->Emitter().Clip(), nullptr);
    EXPECT_EQ(music->Emitter().Clip(), music->Yoga);
    EXPECT_FLOAT_EQ(music->Emitter().Volume(), YogaScenePlayer::MUSIC_VOLUME);
    EXPECT_TRUE(music->Emitter().IsPlaying());
}

}  // namespace
