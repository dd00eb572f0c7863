/*
 * Checks the gate that stands between a child and links, settings or quitting: it asks for three
 * digits and runs the waiting action only when they are tapped in order. The fixture builds the
 * gate with its card in a test scene, taps its keys, and reads the outcome from three places: the
 * run counter, the card's texts and the "parental_gate" trace. Further tests cover the wording,
 * the taps that must do nothing and the lock after three misses. The last test drives bare gates
 * with random keys to measure how often chance gets through.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "TestRuntime.h"
#include "engine/i18n/Localization.h"
#include "engine/services/RecordingAddressOpener.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/GateAnswer.h"
#include "game/ui/UiBuild.h"
#include "game/ui/gate/ParentalGate.h"
#include "game/ui/gate/ParentalGateView.h"

namespace {

struct GateFixture : ::testing::Test {
    test::TestRuntime rt;
    // Members are built in the order they are declared, so rt must stay above the gate and the
    // opener, which both use it.
    ParentalGate& gate = ParentalGateView::Build(rt.Scene());
    // The cast relies on Install handing back the very object it was given, which the runtime side
    // now owns; the fixture keeps only a reference.
    engine::RecordingAddressOpener& opener = static_cast<engine::RecordingAddressOpener&>(
        engine::AddressOpener::Install(rt.runtime, std::make_unique<engine::RecordingAddressOpener>()));
    int runs = 0;

    bool AskToCount() {
        return gate.Ask(GateDestination::ParentsSettings(), [this] { ++runs; });
    }
    /// Taps through the key, as a finger would.
    void Tap(int digit) { gate.keys[digit].Get()->Click(); }
    // One more than the digit expected next, wrapping at KEYS, so it is wrong yet still on the
    // keypad: with ten keys an expected 9 gives 0. Use it only while the gate asks and digits are
    // outstanding, as Entered() is the index into the question.
    int WrongNext() const { return (gate.Asked()[gate.Entered()] + 1) % ParentalGate::KEYS; }
    // Reads the newest trace line, so the gate must have traced something before this is called.
    std::string LastResult() const { return rt.Events("parental_gate").back()["result"]; }
    bool Shown() const { return gate.panel.Get()->ActiveInHierarchy(); }
    std::string Box(int i) const { return gate.enteredBoxes[i].Get()->GetText(); }
};

TEST_F(GateFixture, OnlyTheThreeDigitsInOrderRunTheWaitingActionAndEachAnswerCloses) {
    enum class Answer { Right, WrongFirst, WrongLast, CloseButton };
    struct Case {
        const char* name;
        Answer answer;
        int runs;
        const char* result;
    };
    const Case cases[] = {
        {"the three digits", Answer::Right, 1, "right"},
        {"a wrong first digit", Answer::WrongFirst, 0, "wrong"},
        {"two right, then a wrong one", Answer::WrongLast, 0, "wrong"},
        {"close button", Answer::CloseButton, 0, "closed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one fixture, so the counter has to start from zero for each.
        runs = 0;
        ASSERT_TRUE(AskToCount());
        EXPECT_TRUE(Shown());
        EXPECT_EQ(LastResult(), "asked");
        EXPECT_EQ(Box(0) + Box(1) + Box(2), "") << "a new question starts with empty boxes";
        const auto asked = gate.Asked();
        if (c.answer == Answer::Right || c.answer == Answer::WrongLast) {
            Tap(asked[0]);
            Tap(asked[1]);
            EXPECT_TRUE(gate.IsAsking()) << "two digits of three answer nothing yet";
            EXPECT_EQ(runs, 0);
            EXPECT_EQ(Box(0) + Box(1) + Box(2), std::to_string(asked[0]) + std::to_string(asked[1])) << "the grown-up sees what was tapped";
            // Entered() is 2 at this point, so WrongNext() misses the third digit.
            Tap(c.answer == Answer::Right ? asked[2] : WrongNext());
        }
        // One tap is enough here: a wrong digit closes the gate at once, without waiting for the
        // other two.
        if (c.answer == Answer::WrongFirst) Tap(WrongNext());
        if (c.answer == Answer::CloseButton) gate.panel.Get()->FindChild("Card")->FindChild("CloseButton")->GetComponent<engine::Button>()->Click();
        EXPECT_EQ(runs, c.runs);
        EXPECT_EQ(LastResult(), c.result);
        EXPECT_FALSE(Shown());
        EXPECT_FALSE(gate.IsAsking());
    }
}

TEST_F(GateFixture, AsksThreeDigitsInWordsThatChangeEachTime) {
    const char* const words[] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
    std::vector<int> seen(ParentalGate::KEYS, 0);
    // Forty rounds draw 120 digits. If the draws are even and independent, a given digit stays
    // away with a chance of 0.9 to the power 120, about 3 in a million, so the check that all ten
    // turn up hardly ever fails by luck.
    for (int round = 0; round < 40; ++round) {
        ASSERT_TRUE(AskToCount());
        const auto asked = gate.Asked();
        const std::string question = gate.question.Get()->Translated();
        EXPECT_EQ(question, std::string("Tap ") + words[asked[0]] + ", " + words[asked[1]] + ", " + words[asked[2]]);
        const auto line = rt.Events("parental_gate").back();
        EXPECT_EQ(line["digits"], asked) << "the trace names the digits asked";
        // The digits are read as one decimal number: 4, 0, 7 gives 407, while 0, 4, 2 gives 42
        // because a number keeps no leading zero.
        EXPECT_EQ(line["answer"], asked[0] * 100 + asked[1] * 10 + asked[2]);
        for (int digit : asked) ++seen[digit];
        // Without a second argument AnswerGate answers rightly, so the 40 rounds add 40 runs and
        // never meet the lock.
        test::AnswerGate(gate);
    }
    for (int digit = 0; digit < ParentalGate::KEYS; ++digit) EXPECT_GT(seen[digit], 0) << "every digit is asked some time: " << digit;
    EXPECT_EQ(runs, 40);

    engine::Localization::Find()->SetLanguage("es");
    ASSERT_TRUE(AskToCount());
    const std::string spanish = gate.question.Get()->Translated();
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // the prefix.
    EXPECT_EQ(spanish.rfind("Toca ", 0), 0u) << spanish;
    EXPECT_EQ(spanish.find_first_of("0123456789"), std::string::npos) << "the digits are written in words: " << spanish;
}

TEST_F(GateFixture, TheCardSaysWhereTheAnswerLeads) {
    const std::string longAddress = "https://bimbly.example/" + std::string(100, 'a');
    // The part before the letters is 23 bytes long, so the whole is exactly SHOWN_ADDRESS bytes:
    // the longest address shown uncut.
    const std::string justShown = "https://bimbly.example/" + std::string(GateDestination::SHOWN_ADDRESS - 23, 'a');
    // Two bytes a letter: the 48th byte starts no letter, so the cut comes one byte earlier.
    std::string accented = "https://bimbly.example/", accentedShown = accented;
    for (int i = 0; i < 30; ++i) accented += "\xC3\xA9";
    // 23 bytes and 12 letters of two bytes make 47; a thirteenth letter would end at byte 49 and
    // be split by the cut.
    for (int i = 0; i < 12; ++i) accentedShown += "\xC3\xA9";
    accentedShown += "\xE2\x80\xA6";
    struct Case {
        const char* name;
        GateDestination leadsTo;
        std::string shown;
        std::string traced;
    };
    const Case cases[] = {
        {"a web page", GateDestination::Address("https://bimbly.example/news"), "This leads out of the game, to https://bimbly.example/news",
         "https://bimbly.example/news"},
        {"a store page", GateDestination::Address("market://details?id=com.bimbly.boy"), "This leads to the store page for com.bimbly.boy",
         "com.bimbly.boy"},
        {"the game's own page", GateDestination::Address("file:///opt/bimbly/assets/help/faq.html"), "This opens the game's own page faq.html",
         "faq.html"},
        {"a very long address", GateDestination::Address(longAddress),
         "This leads out of the game, to " + longAddress.substr(0, GateDestination::SHOWN_ADDRESS) + "\xE2\x80\xA6",
         longAddress.substr(0, GateDestination::SHOWN_ADDRESS) + "\xE2\x80\xA6"},
        {"an address just short enough", GateDestination::Address(justShown), "This leads out of the game, to " + justShown, justShown},
        {"a long address of accented letters", GateDestination::Address(accented),
         "This leads out of the game, to " + accentedShown, accentedShown},
        {"the parents' corner", GateDestination::ParentsSettings(), "This leads to the parents' settings", ""},
        {"quitting", GateDestination::Quit(), "This ends the game", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(gate.Ask(c.leadsTo, [] {}));
        EXPECT_TRUE(gate.destination.Get()->Host().ActiveInHierarchy());
        EXPECT_EQ(gate.destination.Get()->Translated(), c.shown);
        EXPECT_EQ(rt.Events("parental_gate").back()["destination"], c.leadsTo.line.phrase);
        EXPECT_EQ(rt.Events("parental_gate").back()["to"], c.traced);
        // The next Ask needs a closed gate, as a request made while one is pending is dropped.
        // Closing must also not count as a wrong answer, or the fourth case would find the gate
        // locked.
        gate.Close();
    }
}

TEST_F(GateFixture, ADigitOffTheKeypadIsNoAnswer) {
    // The two values just outside the valid range of 0 to KEYS - 1.
    for (int digit : {-1, ParentalGate::KEYS}) {
        SCOPED_TRACE(digit);
        ASSERT_TRUE(AskToCount());
        // Press is called directly because Tap would index the keys with this digit and run out of
        // bounds.
        gate.Press(digit);
        EXPECT_TRUE(gate.IsAsking());
        EXPECT_EQ(gate.Entered(), 0);
        EXPECT_EQ(LastResult(), "asked");
        // The question is still the same live one, so a right answer now runs the action: one run
        // for each of the two digits.
        test::AnswerGate(gate);
    }
    EXPECT_EQ(runs, 2);
}

TEST_F(GateFixture, ATapBesideTheCardReachesNothingBehindIt) {
    // A big button on a canvas under the gate's, standing for anything the scene shows.
    engine::GameObject& under = UiBuild::Fill(UiBuild::Canvas(rt.Scene(), "Scene", 0), "Under").Host();
    UiBuild::Picture(under, {1.0f, 1.0f, 1.0f, 1.0f});
    int underClicks = 0;
    under.AddComponent<engine::Button>().onClick.Subscribe([&] { ++underClicks; });
    auto tapCorner = [&] {
        for (auto kind : {engine::PlatformEvent::Kind::PointerDown, engine::PlatformEvent::Kind::PointerUp}) {
            rt.platform.Push({.kind = kind, .position = {20.0f, 20.0f}});
            rt.Step();
        }
    };
    // This first tap proves that the corner really hits the button; without it the check below
    // would also pass if the tap missed everything.
    tapCorner();
    ASSERT_EQ(underClicks, 1) << "the tap reaches the scene while nothing asks";
    ASSERT_TRUE(AskToCount());
    rt.Step();
    tapCorner();
    EXPECT_EQ(underClicks, 1);
    EXPECT_TRUE(gate.IsAsking()) << "and answers nothing";
}

TEST_F(GateFixture, ElevenQuickTapsOnALinkOpenItOnceAfterOneAnswer) {
    int asked = 0;
    for (int tap = 0; tap < 11; ++tap) asked += gate.AskToOpen("https://bimbly.example/help") ? 1 : 0;
    EXPECT_EQ(asked, 1) << "taps while the gate asks are dropped";
    test::AnswerGate(gate);
    // The gate is closed by now, so these taps on its keys must neither answer again nor open the
    // address a second time.
    for (int tap = 0; tap < 11; ++tap) Tap(tap % ParentalGate::KEYS);
    EXPECT_EQ(opener.opened, std::vector<std::string>{"https://bimbly.example/help"});
    EXPECT_EQ(rt.Events("open_address").size(), 1u);
}

TEST_F(GateFixture, ThreeWrongAnswersInARowLockItForAMinuteOfGameTime) {
    // Two wrong answers and a right one: the right one starts the count again.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(AskToCount());
        test::AnswerGate(gate, false);
    }
    ASSERT_TRUE(AskToCount());
    test::AnswerGate(gate);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(AskToCount());
        test::AnswerGate(gate, false);
    }
    ASSERT_TRUE(AskToCount()) << "only two wrong in a row so far";
    Tap(gate.Asked()[0]);
    // The third miss in a row. Had the right answer above not cleared the count, the lock would
    // have come two misses earlier.
    Tap(WrongNext());
    EXPECT_TRUE(gate.IsLocked()) << "a miss on the second digit counts as much as one on the first";

    EXPECT_FALSE(AskToCount());
    EXPECT_EQ(LastResult(), "locked");
    EXPECT_TRUE(Shown()) << "the grown-up sees why nothing is asked";
    EXPECT_FALSE(gate.keypad.Get()->ActiveSelf());
    EXPECT_TRUE(gate.waitMessage.Get()->ActiveSelf());
    EXPECT_FALSE(gate.question.Get()->Host().ActiveSelf());
    // This puts away the waiting message only; the lock itself goes on, as the next refused
    // request shows.
    gate.Close();
    EXPECT_FALSE(Shown());

    rt.StepSeconds(ParentalGate::LOCK_SECONDS - 1.0);
    EXPECT_FALSE(AskToCount());
    gate.Close();
    // Together with the step above this ends 0.1 seconds past the lock: for a minute's lock, 59
    // seconds and then 60.1. The refused request in between must not start the time again.
    rt.StepSeconds(1.1);
    EXPECT_FALSE(gate.IsLocked());
    // Two misses must be allowed here; a count kept from before the lock would refuse the second
    // request.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(AskToCount()) << "the count starts again after a lock";
        test::AnswerGate(gate, false);
    }
    ASSERT_TRUE(AskToCount());
    EXPECT_TRUE(gate.keypad.Get()->ActiveSelf());
    test::AnswerGate(gate);
    // One run from the right answer before the lock and one from the answer just given.
    EXPECT_EQ(runs, 2);
}

// A child tapping keys at random: one answer in a thousand gets through, where four buttons
// let one in four through. The gate alone, without its card; each lock is waited out by a
// fresh gate, as a minute of the virtual clock is 3,000 physics steps.
TEST(ParentalGate, TenThousandRandomAnswersPassAboutTenTimes) {
    test::TestRuntime rt;
    engine::GameObject& host = rt.Create("Gates");
    ParentalGate* gate = &host.AddComponent<ParentalGate>();
    // A fixed seed gives the same generator output on each run, though the keys made from it may
    // differ between standard libraries.
    std::mt19937 child(34);
    std::uniform_int_distribution<int> anyKey(0, ParentalGate::KEYS - 1);
    constexpr int ANSWERS = 10'000;
    int passed = 0, locks = 0;
    for (int answer = 0; answer < ANSWERS; ++answer) {
        if (gate->IsLocked()) {
            ++locks;
            // The locked gate stays on the host; only the pointer moves on, to a gate with no
            // misses counted.
            gate = &host.AddComponent<ParentalGate>();
        }
        ASSERT_TRUE(gate->Ask(GateDestination::Quit(), [&] { ++passed; }));
        while (gate->IsAsking()) gate->Press(anyKey(child));
    }
    // With 10 expected, the usual spread is the square root of 10, about 3, so the bounds of 3 and
    // 20 leave room for chance but still catch a gate that passes one answer in a hundred.
    EXPECT_GE(passed, 3);
    EXPECT_LE(passed, 20) << "about " << ANSWERS / 1000 << " expected";
    // About 9,990 misses at three to a lock make some 3,330 locks, well above the 2,500 asked for
    // here.
    EXPECT_GT(locks, ANSWERS / 4) << "nearly every third miss locked the gate";
}

}  // namespace
