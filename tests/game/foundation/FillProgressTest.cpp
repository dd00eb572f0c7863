/*
 * Checks how progress values are limited, stepped, announced, shown, paid for and stored. A change
 * goes through SetVal or one of the update methods, which keep it between 0 and 1, raise the
 * events, and pass it to a display if one is set. Categories listen to their activities and show
 * the mean. Every test gets a new runtime and wallet from the fixture, so a balance equal to one
 * completion reward means exactly one payment.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TestRuntime.h"
#include "engine/storage/WalletStore.h"
#include "game/foundation/LocalStorage.h"
#include "game/foundation/ActivityProgress.h"
#include "game/progress/CategoryProgress.h"
#include "game/foundation/EnergyProgress.h"

namespace {

engine::EngineSetup Headless() {
    engine::EngineSetup setup;
    setup.headless = true;
    return setup;
}

// Keeps every value in the order it came, so a test can compare the whole sequence and not just
// the last one.
struct RecordingDisplay : FillType {
    std::vector<float> shown;
    void UpdateUI(float val) override { shown.push_back(val); }
};

struct Counts {
    int change = 0, complete = 0, notStarted = 0;
    // Only events raised after construction are counted. The callbacks hold this object's address,
    // so it must stay in place while the progress can still raise them.
    explicit Counts(FillProgress& p) {
        p.StatusChange.Subscribe([this] { ++change; });
        p.OnComplete.Subscribe([this] { ++complete; });
        p.OnNotStarted.Subscribe([this] { ++notStarted; });
    }
};

struct ProgressFixture : ::testing::Test {
    // Has to come before wallet, which is taken from this runtime.
    test::TestRuntime rt{Headless()};
    engine::WalletStore& wallet = engine::WalletStore::For(rt.runtime);

    // The object's name becomes part of the storage key and is the name seen in the progress
    // events.
    ActivityProgress& Activity(const std::string& name) { return rt.Create(name).AddComponent<ActivityProgress>(); }
};

TEST_F(ProgressFixture, OverfillingAnActivityStoresOneCompletesAndPays) {
    ActivityProgress& brushing = Activity("Brushing");
    // Set before the counters subscribe, so only the overfilling step below is counted.
    brushing.SetVal(0.9f);
    Counts counts(brushing);
    // 0.9 + 0.3 would be 1.2; it is held at 1.0 and still makes just one change and one
    // completion.
    brushing.UpdateVal(0.3f);
    EXPECT_EQ(brushing.GetVal(), 1.0f);
    EXPECT_EQ(counts.change, 1);
    EXPECT_EQ(counts.complete, 1);
    EXPECT_EQ(wallet.Balance(), ActivityProgress::COMPLETION_COINS);
    const auto traced = rt.Events("progress");
    ASSERT_FALSE(traced.empty());
    EXPECT_EQ(traced.back()["name"], "Brushing");
    EXPECT_EQ(traced.back()["value"], 1.0);
}

TEST_F(ProgressFixture, SettingZeroRaisesOnlyWhenTheValueChanges) {
    ActivityProgress& bath = Activity("Bathing");
    Counts counts(bath);
    bath.SetVal(0.0f);
    // The value starts at 0, so setting 0 again raises nothing; the sum is 0 only if none of the
    // three fired.
    EXPECT_EQ(counts.change + counts.notStarted + counts.complete, 0);
    bath.SetVal(0.4f);
    bath.SetVal(0.0f);
    // Once for 0 to 0.4 and once for the way back, which alone raises OnNotStarted.
    EXPECT_EQ(counts.change, 2);
    EXPECT_EQ(counts.notStarted, 1);
    EXPECT_EQ(counts.complete, 0);
}

TEST_F(ProgressFixture, SteppedAdvanceMovesOnlyWhenTheGatheredAmountPassesTheStep) {
    ActivityProgress& yoga = Activity("Yoga");
    yoga.UpdateValPercBased(0.05f);
    EXPECT_EQ(yoga.GetVal(), 0.0f);
    yoga.UpdateValPercBased(0.05f);
    EXPECT_EQ(yoga.GetVal(), 0.0f) << "0.1 gathered is not above the 0.1 step";
    yoga.UpdateValPercBased(0.05f);
    // 0.15 is gathered by now, which is above the step, so the value moves by 0.1 and the extra
    // 0.05 is lost, not kept for the next call.
    EXPECT_EQ(yoga.GetVal(), 0.1f);
    EXPECT_EQ(yoga.tempCompletedStatus, 0.0f) << "the overshoot is dropped";
}

TEST_F(ProgressFixture, TenStepsOfATenthCompleteExactlyOnce) {
    ActivityProgress& gym = Activity("Gym");
    Counts counts(gym);
    // Adding 0.1f ten times in float does not give exactly 1, so the upper limit is what makes the
    // comparison below exact. The ninth addition must not complete yet.
    for (int i = 0; i < 10; ++i) gym.UpdateVal(0.1f);
    EXPECT_EQ(gym.GetVal(), 1.0f);
    EXPECT_EQ(counts.complete, 1);
    EXPECT_EQ(wallet.Balance(), ActivityProgress::COMPLETION_COINS);

    ActivityProgress& dance = Activity("Dance");
    // Slightly above the step, so each call moves the value once; with exactly 0.1 the first call
    // would only gather.
    for (int i = 0; i < 10; ++i) dance.UpdateValPercBased(0.1f + 1e-3f);
    EXPECT_EQ(dance.GetVal(), 1.0f);
}

TEST_F(ProgressFixture, CategoryShowsTheMeanOfItsActivitiesAndFollowsThem) {
    ActivityProgress& a = Activity("Breakfast");
    ActivityProgress& b = Activity("Lunch");
    ActivityProgress& c = Activity("Dinner");
    a.SetVal(1.0f);
    b.SetVal(0.5f);
    RecordingDisplay* display = nullptr;
    engine::GameObject& bar = rt.Create("FoodBar");
    display = &bar.AddComponent<RecordingDisplay>();
    CategoryProgress& food = rt.Create("Food").AddComponent<CategoryProgress>([&](CategoryProgress& p) {
        p._DisplayObject = &bar;
        p.fillProgresses = {&a, &b, &c};
    });
    rt.Step();
    // The mean of 1, 0.5 and the untouched 0 is 1.5 / 3 = 0.5.
    EXPECT_EQ(food.GetVal(), 0.5f);
    ASSERT_FALSE(display->shown.empty());
    EXPECT_EQ(display->shown.back(), 0.5f);
    // No frame is stepped after this, so the category has to follow through the activity's event
    // at once.
    c.SetVal(1.0f);
    EXPECT_NEAR(food.GetVal(), 2.5f / 3.0f, 1e-6f);
}

TEST_F(ProgressFixture, FirstRunReadsDefaultsAndValuesRoundTripUnderTheirKeys) {
    EnergyProgress& energy = rt.Create("Energy").AddComponent<EnergyProgress>();
    ActivityProgress& sleep = Activity("Sleeping");
    EXPECT_EQ(EnergyProgress::Instance(), &energy);
    // Energy starts half full, while activities start at 0.
    EXPECT_EQ(energy.GetVal(), 0.5f);
    EXPECT_EQ(sleep.GetVal(), 0.0f);
    EXPECT_EQ(energy.Name(), "ActivityProgress_Energy");

    energy.UpdateVal(-0.2f);
    sleep.SetVal(0.7f);
    energy.SaveData();
    sleep.SaveData();
    // The energy's name already carries the prefix and saving adds it again, so the key holds it
    // twice. The fallback of -1 lies outside the valid range, so a missing key cannot pass as a
    // stored value.
    EXPECT_EQ(LocalStorage::GetFloat("ActivityProgress_ActivityProgress_Energy", -1.0f), 0.3f);
    EXPECT_EQ(LocalStorage::GetFloat("ActivityProgress_Sleeping", -1.0f), 0.7f);

    energy.Reset();
    sleep.Reset();
    // Reset returns to each type's own starting value, which for energy is 0.5 and not 0.
    EXPECT_EQ(energy.GetVal(), 0.5f);
    EXPECT_EQ(sleep.GetVal(), 0.0f);
}

TEST_F(ProgressFixture, LoadingACompletedActivityPaysNothing) {
    // Stored before the component exists, because the value is read when the component is created.
    LocalStorage::SetFloat("ActivityProgress_Music", 1.0f);
    ActivityProgress& music = Activity("Music");
    EXPECT_EQ(music.GetVal(), 1.0f);
    // A value loaded as complete is not a new completion; otherwise each start of the game would
    // pay again.
    EXPECT_EQ(wallet.Balance(), 0);
    EXPECT_TRUE(rt.Events("coins").empty());
}

TEST_F(ProgressFixture, ADisplayOnTheDisplayObjectShowsEveryStoredValue) {
    engine::GameObject& bar = rt.Create("Bar");
    RecordingDisplay& display = bar.AddComponent<RecordingDisplay>();
    ActivityProgress& school = rt.Create("RhymeSchool").AddComponent<ActivityProgress>(
        [&](ActivityProgress& p) { p._DisplayObject = &bar; });
    school.UpdateVal(1.7f);
    school.UpdateVal(-2.0f);
    // 1.7 is held at 1 and 1 - 2 at 0. The exact two entries also show that creation sends nothing
    // to the display and that it never sees a value out of range.
    EXPECT_EQ(display.shown, (std::vector<float>{1.0f, 0.0f}));
}

}  // namespace
