/*
 * These tests drive a parental gate the way a family would: something asks for a grown-up, a panel
 * shows a number in words over four number buttons, and the tapped button decides whether the
 * waiting action runs. The fixture builds the gate in a test scene, counts how often the action
 * ran and reads the outcome back from traced events. An answer closes the gate, which makes it
 * ready for the next question, so the tests can ask repeatedly on one gate. Wrong answers in a row
 * add up to a lock measured in game time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "TestRuntime.h"
#include "engine/i18n/Localization.h"
#include "engine/services/RecordingAddressOpener.h"
#include "game/ui/gate/ParentalGate.h"
#include "game/ui/gate/ParentalGateView.h"

namespace {

// Members are initialised in the order they are declared, so rt must stay first: gate is built
// into its scene and opener is installed into its runtime.
struct GateFixture : ::testing::Test {
    test::TestRuntime rt;
    ParentalGate& gate = ParentalGateView::Build(rt.Scene());
    engine::RecordingAddressOpener& opener = static_cast<engine::RecordingAddressOpener&>(
        engine::AddressOpener::Install(rt.runtime, std::make_unique<engine::RecordingAddressOpener>()));
    int runs = 0;

    // Returns whether the gate took the question. The action only raises runs, so runs changes
    // when the gate calls it and not when it is handed over.
    bool AskToCount() {
        return gate.Ask([this] { ++runs; });
    }
    // A number that is not on a button gives numbers.size(), one past the last valid index, so
    // check the result before using it with Tap.
    int IndexOf(int number) const {
        const auto& numbers = gate.Numbers();
        return static_cast<int>(std::find(numbers.begin(), numbers.end(), number) - numbers.begin());
    }
    int RightIndex() const { return IndexOf(gate.Answer()); }
    // The neighbour of the right button, wrapping at the end: with four choices, right 3 gives (3
    // + 1) % 4 = 0. It is wrong for sure only because the four numbers differ.
    int WrongIndex() const { return (RightIndex() + 1) % ParentalGate::CHOICES; }
    /// Taps through the number button, as a finger would.
    void Tap(int index) { gate.choices[index].Get()->Click(); }
    // Reads the newest gate event, so at least one must have been traced before the call.
    std::string LastResult() const { return rt.Events("parental_gate").back()["result"]; }
    bool Shown() const { return gate.panel.Get()->ActiveInHierarchy(); }
};

TEST_F(GateFixture, OnlyTheRightNumberRunsTheWaitingActionAndEachAnswerCloses) {
    enum class Answer { Right, Wrong, CloseButton };
    struct Case {
        const char* name;
        Answer answer;
        int runs;
        const char* result;
    };
    const Case cases[] = {
        {"right number", Answer::Right, 1, "right"},
        {"wrong number", Answer::Wrong, 0, "wrong"},
        {"close button", Answer::CloseButton, 0, "closed"},
    };
    // The cases share one gate. A case that left it open would make the next AskToCount return
    // false and stop the test, so the loop also checks that the gate can be asked again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runs = 0;
        ASSERT_TRUE(AskToCount());
        EXPECT_TRUE(Shown());
        EXPECT_EQ(LastResult(), "asked");
        if (c.answer == Answer::Right) Tap(RightIndex());
        if (c.answer == Answer::Wrong) Tap(WrongIndex());
        if (c.answer == Answer::CloseButton) gate.panel.Get()->FindChild("Card")->FindChild("CloseButton")->GetComponent<engine::Button>()->Click();
        EXPECT_EQ(runs, c.runs);
        EXPECT_EQ(LastResult(), c.result);
        EXPECT_FALSE(Shown());
        EXPECT_FALSE(gate.IsAsking());
    }
}

TEST_F(GateFixture, AsksANumberInWordsOverFourDifferentNumbersInChangingOrder) {
    auto* english = engine::Localization::Find();
    ASSERT_NE(english, nullptr);
    std::set<int> rightPositions;
    // If the four positions are equally likely, 40 rounds miss one of them with a chance of about
    // 4 x 0.75^40, or 0.00004, so the check after the loop hardly ever fails by luck.
    for (int round = 0; round < 40; ++round) {
        ASSERT_TRUE(AskToCount());
        const auto& numbers = gate.Numbers();
        const std::set<int> distinct(numbers.begin(), numbers.end());
        EXPECT_EQ(distinct.size(), 4u);
        EXPECT_GE(*distinct.begin(), ParentalGate::LOWEST);
        EXPECT_LE(*distinct.rbegin(), ParentalGate::HIGHEST);
        // An index of 4 would mean that the answer is on none of the buttons. Stopping here keeps
        // Tap from reading past the choices.
        ASSERT_LT(RightIndex(), 4);
        rightPositions.insert(RightIndex());
        for (int i = 0; i < 4; ++i) EXPECT_EQ(gate.choiceLabels[i].Get()->GetText(), std::to_string(numbers[i]));
        const std::string question = gate.question.Get()->Translated();
        EXPECT_EQ(question.rfind("Tap ", 0), 0u) << question;
        EXPECT_EQ(question.find_first_of("0123456789"), std::string::npos) << "the number is written in words: " << question;
        // The right answer closes the question for the next round and keeps the lock out of play.
        Tap(RightIndex());
    }
    EXPECT_EQ(rightPositions.size(), 4u) << "the right answer moves between the buttons";

    english->SetLanguage("es");
    ASSERT_TRUE(AskToCount());
    EXPECT_EQ(gate.question.Get()->Translated().rfind("Toca el ", 0), 0u) << gate.question.Get()->Translated();
}

TEST_F(GateFixture, ElevenQuickTapsOnALinkOpenItOnceAfterOneAnswer) {
    int asked = 0;
    for (int tap = 0; tap < 11; ++tap) asked += gate.AskToOpen("https://bimbly.example/help") ? 1 : 0;
    EXPECT_EQ(asked, 1) << "taps while the gate asks are dropped";
    // Stored once because the later taps must hit the same button even after the first one has
    // closed the gate.
    const int right = RightIndex();
    for (int tap = 0; tap < 11; ++tap) Tap(right);
    EXPECT_EQ(opener.opened, std::vector<std::string>{"https://bimbly.example/help"});
    EXPECT_EQ(rt.Events("open_address").size(), 1u);
}

// The order is wrong, wrong, right, wrong, wrong, wrong. Without the restart after the right
// answer, the third wrong one would already lock the gate and a later ASSERT_TRUE would fail.
TEST_F(GateFixture, ThreeWrongAnswersInARowLockItForAMinuteOfGameTime) {
    // Two wrong answers and a right one: the right one starts the count again.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(AskToCount());
        Tap(WrongIndex());
    }
    ASSERT_TRUE(AskToCount());
    Tap(RightIndex());
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(AskToCount());
        Tap(WrongIndex());
    }
    ASSERT_TRUE(AskToCount()) << "only two wrong in a row so far";
    Tap(WrongIndex());
    EXPECT_TRUE(gate.IsLocked());

    EXPECT_FALSE(AskToCount());
    EXPECT_EQ(LastResult(), "locked");
    EXPECT_TRUE(Shown()) << "the grown-up sees why nothing is asked";
    for (const auto& choice : gate.choices) EXPECT_FALSE(choice.Get()->Host().ActiveSelf());
    gate.Close();
    EXPECT_FALSE(Shown());

    // One second of the lock is left here. The refused question must not restart it, or the gate
    // would still be locked 1.1 seconds later.
    rt.StepSeconds(ParentalGate::LOCK_SECONDS - 1.0);
    EXPECT_FALSE(AskToCount());
    gate.Close();
    rt.StepSeconds(1.1);
    EXPECT_FALSE(gate.IsLocked());
    ASSERT_TRUE(AskToCount());
    for (const auto& choice : gate.choices) EXPECT_TRUE(choice.Get()->Host().ActiveSelf());
    Tap(RightIndex());
    // The two right answers, one before the lock and one after it.
    EXPECT_EQ(runs, 2);
}

}  // namespace
