#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/physics2d/Collider2D.h"
#include "engine/storage/WalletStore.h"
#include "engine/tween/Tween.h"
#include "game/scenes/bathing/BathFixture.h"
#include "game/world/PlayerInput.h"

namespace {

// The way a child plays it: the soap all over him shows every bubble, and the shower's water
// washes them all away again.
TEST(Bathing, SoapAllOverShowsEveryBubbleAndTheShowerWashesThemAway) {
    test::Bath b;
    ASSERT_NE(b.boy, nullptr);
    ASSERT_EQ(b.boy->maxBubbles, 20) << "hidden bubbles are counted too";
    EXPECT_TRUE(b.HandShown()) << "the hand shows the soap on entry";
    b.HoldSoap();
    b.SoapAllOver();
    EXPECT_EQ(b.Showing(), 20);
    EXPECT_EQ(b.boy->currentBubbles, 20);
    b.soap->OnRelease();
    b.StepSeconds(1.5);
    EXPECT_FALSE(b.soap->collider->ActiveSelf()) << "its contact area is off once let go";

    b.HoldShower();
    for (float x : {-1.6f, -0.8f, 0.0f, 0.8f, 1.6f}) {
        b.ShowerAt(b.AboveHim() + glm::vec3(x, 0.0f, 0.0f));
        b.StepSeconds(0.8);
    }
    b.StepSeconds(0.8);
    EXPECT_EQ(b.Showing(), 0);
    EXPECT_EQ(b.boy->currentBubbles, 0);
    for (const Foam* bubble : b.bubbles) EXPECT_EQ(bubble->HostTransform().LocalScale(), glm::vec3(1.0f)) << "back to scale 1, hidden";
}

// With 20 bubbles the shower hint comes with the 16th (16 > 15), once in the visit.
TEST(Bathing, TheShowerHintComesWhenMoreThanThreeQuartersShowAndOnlyOnce) {
    test::Bath b;
    HelperManager::Instance()->HideHelper();
    for (int i = 0; i < 15; ++i) b.boy->SetFoam(true);
    EXPECT_FALSE(b.HandShown()) << "15 of 20 is not more than three quarters";
    b.boy->SetFoam(true);
    EXPECT_TRUE(b.HandShown());
    EXPECT_TRUE(b.boy->hasUsedShower);
    HelperManager::Instance()->HideHelper();
    for (int i = 0; i < 5; ++i) b.boy->SetFoam(false);
    for (int i = 0; i < 5; ++i) b.boy->SetFoam(true);
    EXPECT_FALSE(b.HandShown()) << "never again in the visit";
    for (int i = 0; i < 30; ++i) b.boy->SetFoam(false);
    EXPECT_EQ(b.boy->currentBubbles, 0) << "never below none";
}

// Bathing fills the activity in steps, only while he is in a bathing state: a little over
// 15 s of it from empty to full, at 60 and at 30 frames a second.
TEST(Bathing, FifteenSecondsOfBathingFillTheActivityWhateverTheFrameRate) {
    for (const double fps : {60.0, 30.0}) {
        SCOPED_TRACE(fps);
        test::Bath b(fps);
        const int coins = engine::WalletStore::For(b.t.runtime).Balance();
        b.HoldShower();
        b.StepSeconds(3.0);
        EXPECT_EQ(b.Progress()->GetVal(), 0.0f) << "water elsewhere bathes nothing";
        b.ShowerAt(b.AboveHim());
        int bathingFrames = 0;
        float farthest = 0.0f;
        while (b.Progress()->GetVal() < 1.0f && bathingFrames < 20 * fps) {
            b.ShowerAt(b.AboveHim());
            b.Step();
            bathingFrames += b.boy->InActivityState() ? 1 : 0;
            farthest = std::max(farthest, std::fabs(b.boy->HostTransform().LocalPosition().x));
        }
        EXPECT_FLOAT_EQ(farthest, b.boy->rightPos) << "his splashing clip slides him to the sides of the tub";
        const double seconds = bathingFrames / fps;
        EXPECT_GE(seconds, 15.0);
        EXPECT_LE(seconds, 15.4) << "a little over fifteen seconds";
        EXPECT_EQ(engine::WalletStore::For(b.t.runtime).Balance(), coins + 25) << "a full bath pays";
        b.ShowerAt(b.FarAway());
        b.StepSeconds(1.0);
        EXPECT_FALSE(b.Bathing());
        EXPECT_FALSE(b.boy->InActivityState());
    }
}

// The water's temperature is fixed when it first touches him: turning the dial while he is
// bathing changes nothing until the water touches him again.
TEST(Bathing, ANewTemperatureTakesEffectAtTheNextTouchOfTheWater) {
    test::Bath b;
    ASSERT_NE(b.dial, nullptr);
    b.HoldShower();
    b.ShowerAt(b.AboveHim());
    b.StepSeconds(0.5);
    ASSERT_TRUE(b.Bathing());
    EXPECT_EQ(b.WaterVal(), 0);

    b.dial->OnClick();
    EXPECT_TRUE(b.dial->IsControllerShown());
    b.dial->slider->Value(-1.0f);
    EXPECT_EQ(b.dial->text->Translated(), "Hot");
    EXPECT_FALSE(b.dial->hot->Enabled()) << "the chosen stop's word gives way";
    EXPECT_TRUE(b.dial->cold->Enabled());
    EXPECT_EQ(b.shower->GetWaterTemperature(), Temperature::Hot);
    b.StepSeconds(0.5);
    EXPECT_EQ(b.WaterVal(), 0) << "still bathing in the water that touched him first";
    PlayerInput::Instance()->ScreenTouchDown.Raise({640.0f, 360.0f, 0.0f}, nullptr);
    EXPECT_TRUE(b.dial->IsControllerShown()) << "a touch that drags nothing leaves the dial open";
    PlayerInput::Instance()->ScreenTouchDown.Raise({640.0f, 360.0f, 0.0f}, b.shower);
    EXPECT_FALSE(b.dial->IsControllerShown()) << "dragging something puts it away";

    b.ShowerAt(b.FarAway());
    b.StepSeconds(0.5);
    EXPECT_FALSE(b.Bathing());
    b.ShowerAt(b.AboveHim());
    b.StepSeconds(0.5);
    EXPECT_TRUE(b.Bathing());
    EXPECT_EQ(b.WaterVal(), -1);
    b.StepSeconds(0.5);
    EXPECT_EQ(b.boy->PlayerAnimator->CurrentStateName(), "Fan") << "he fans himself in hot water";
}

// Every stop of the dial: its phrase, its needle, the word that gives way, the water.
TEST(Bathing, EachStopOfTheDialSetsItsPhraseNeedleAndWater) {
    test::Bath b;
    struct Row {
        float value;
        const char* phrase;
        Temperature water;
        const char* state;
    };
    const Row rows[] = {{-1.0f, "Hot", Temperature::Hot, "Fan"},
                        {0.0f, "Just right", Temperature::Normal, "Splash"},
                        {1.0f, "Cold", Temperature::Cold, "Shiver"}};
    b.HoldShower();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.phrase);
        b.dial->slider->Value(row.value);
        b.StepSeconds(0.4);
        EXPECT_EQ(b.dial->text->Translated(), row.phrase);
        EXPECT_EQ(b.shower->GetWaterTemperature(), row.water);
        const glm::vec3 want = row.value < 0 ? b.dial->hotRotation : row.value > 0 ? b.dial->coldRotation : b.dial->normalRotation;
        EXPECT_NEAR(std::remainder(b.dial->needle->transform.LocalEulerAngles().z - want.z, 360.0f), 0.0f, 0.5f);
        b.ShowerAt(b.AboveHim());
        b.StepSeconds(0.6);
        EXPECT_EQ(b.boy->PlayerAnimator->CurrentStateName(), row.state);
        b.ShowerAt(b.FarAway());
        b.StepSeconds(1.2);
    }
}

// A second touch of the water while a bubble is already on its way out washes it once:
// the waiting shrink is replaced, not doubled.
TEST(Bathing, WaterTouchingABubbleTwiceWashesItOnce) {
    test::Bath b;
    Foam& bubble = *b.bubbles.front();
    engine::Collider2D* water = b.shower->showerTrigger->GetComponent<engine::Collider2D>();
    engine::Collider2D* own = bubble.Host().GetComponent<engine::Collider2D>();
    ASSERT_TRUE(water && own);
    for (int i = 0; i < 3; ++i) b.boy->SetFoam(true);
    bubble.renderer->Enabled(true);
    bubble.OnTriggerEnter2D(*own, *water);
    b.Step();
    bubble.OnTriggerEnter2D(*own, *water);
    b.StepSeconds(1.0);
    EXPECT_FALSE(bubble.IsShowing());
    EXPECT_EQ(b.boy->currentBubbles, 2) << "one bubble washed, one fewer";
    EXPECT_EQ(bubble.HostTransform().LocalScale(), glm::vec3(1.0f));

    // Washed away, it can be soaped again.
    b.HoldSoap();
    b.soap->HostTransform().Position(bubble.HostTransform().Position());
    b.StepSeconds(0.7);
    EXPECT_TRUE(bubble.IsShowing());
    EXPECT_GE(bubble.HostTransform().LocalScale().x, bubble.minSize);
}

// The soap on the rim comes forward at a tap; tapped again where it is presented, nothing
// happens: it does not move, and the hand that was put away stays away.
TEST(Bathing, TappingTheSoapWhereItIsPresentedDoesNothing) {
    test::Bath b;
    EXPECT_FALSE(b.soap->CanDrag()) << "on the rim it only comes forward";
    b.soap->OnClick();
    b.StepSeconds(1.0);
    ASSERT_TRUE(b.soap->IsPresented());
    EXPECT_TRUE(b.soap->CanDrag());
    EXPECT_TRUE(b.HandShown()) << "from the soap to him";
    HelperManager::Instance()->HideHelper();
    const glm::vec3 at = b.soap->HostTransform().Position();
    b.soap->OnClick();
    b.StepSeconds(1.0);
    EXPECT_EQ(b.soap->HostTransform().Position(), at);
    EXPECT_FALSE(b.HandShown());
    EXPECT_FALSE(engine::Tween::IsTweening(b.soap->Host()));
}

// The tub moves: he slides to one side and back to the middle, the side chosen by where he is.
TEST(Bathing, HeSlidesToASideOfTheTubAndBackToTheMiddle) {
    test::Bath b;
    engine::Transform& him = b.boy->HostTransform();
    const auto slideX = [&] {
        b.StepSeconds(b.boy->moveLength + 0.1);
        return him.LocalPosition().x;
    };
    const float y = him.LocalPosition().y;
    b.boy->PlayerAnimator->Enabled(false);  // only the calls below move him
    him.LocalPosition({0.5f, y, 0.0f});
    b.boy->PredictNextPos();
    EXPECT_TRUE(b.boy->PlayerAnimator->GetBool("IsMovingLeft")) << "right of the middle: next he goes left";
    b.boy->MoveToPos();
    EXPECT_FLOAT_EQ(slideX(), 0.0f) << "off the middle, a move goes back to it";
    b.boy->MoveToPos();
    EXPECT_FLOAT_EQ(slideX(), b.boy->leftPos);
    b.boy->PredictNextPos();
    EXPECT_FALSE(b.boy->PlayerAnimator->GetBool("IsMovingLeft"));
    b.boy->MoveToCenter();
    EXPECT_FLOAT_EQ(slideX(), 0.0f);
    b.boy->MoveToCenter();
    EXPECT_FLOAT_EQ(slideX(), 0.0f) << "in the middle, it stays";
}

}  // namespace

namespace {
// The shower on its hook is dry: sliding up to it, he keeps his bubbles and does not bathe.
TEST(Bathing, TheShowerOnItsHookWashesNothing) {
    test::Bath b;
    b.HoldSoap();
    b.SoapAllOver();
    b.soap->OnRelease();
    b.boy->PlayerAnimator->Enabled(false);
    const glm::vec3 at = b.boy->HostTransform().LocalPosition();
    b.boy->HostTransform().LocalPosition({b.boy->rightPos * 1.3f, at.y, at.z});
    b.StepSeconds(1.0);
    EXPECT_EQ(b.Showing(), 20);
    EXPECT_FALSE(b.Bathing());
    // Picked up and put back, its water draws in and stops reaching.
    b.HoldShower();
    b.shower->OnRelease();
    b.StepSeconds(2.0);
    b.HoldSoap();
    b.SoapAllOver();
    b.soap->OnRelease();
    b.StepSeconds(1.0);
    EXPECT_EQ(b.Showing(), 20);
    EXPECT_FALSE(b.Bathing());
}
}  // namespace

namespace {
// The rubbing sound, looked at every 0.1 s: on while the held soap moves, off when it rests
// in the hand, on the rim, or moves without being held.
TEST(Bathing, TheSoapIsHeardOnlyWhileItIsRubbed) {
    test::Bath b;
    engine::AudioSource& rub = *b.soap->soap;
    const auto rubFor = [&](double seconds, bool moving) {
        for (int i = 0; i < static_cast<int>(seconds * b.fps); ++i) {
            if (moving) b.soap->HostTransform().Position(b.soap->HostTransform().Position() + glm::vec3(0.01f, 0.0f, 0.0f));
            b.Step();
        }
    };
    rubFor(0.3, false);
    EXPECT_FALSE(rub.IsPlaying()) << "on the rim";
    b.soap->OnClick();
    rubFor(0.3, false);
    EXPECT_FALSE(rub.IsPlaying()) << "flying forward is not rubbing";
    b.StepSeconds(0.7);
    b.HoldSoap();
    rubFor(0.3, true);
    EXPECT_TRUE(rub.IsPlaying());
    rubFor(0.3, false);
    EXPECT_FALSE(rub.IsPlaying()) << "held still";
    rubFor(0.3, true);
    EXPECT_TRUE(rub.IsPlaying());
    b.soap->OnRelease();
    rubFor(0.3, false);
    EXPECT_FALSE(rub.IsPlaying()) << "let go";
}
}  // namespace
