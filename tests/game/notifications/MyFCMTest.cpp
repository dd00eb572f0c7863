/*
 * Follows a promo link from a delivered push message, through the parental gate, to the address
 * opener. The fixture swaps the push service and the opener for test versions, so a test injects
 * messages with Deliver and reads the would-be openings from a list. A message takes effect after
 * a step: MyFCM logs the link as offered or ignored, an offered link makes the gate ask, and the
 * right answer passes it on. While a first-run gift is due, offered links queue and then come up
 * one by one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestRuntime.h"
#include "engine/services/DesktopPushService.h"
#include "engine/services/RecordingAddressOpener.h"
#include "engine/services/ScriptedPushService.h"
#include "game/foundation/providers/IRewards.h"
#include "game/notifications/MyFCM.h"
#include "game/ui/gate/ParentalGate.h"
#include "game/ui/gate/ParentalGateView.h"
#include "game/GateAnswer.h"

namespace {

// Members are initialised in the order they are declared, and that order matters: the runtime
// comes first, both services are replaced before MyFCM is created, and the gate exists before the
// callback that hands it over. Moving one up would use something not yet built.
struct PushFixture : ::testing::Test {
    test::TestRuntime rt;
    engine::ScriptedPushService& push = static_cast<engine::ScriptedPushService&>(
        engine::PushService::Install(rt.runtime, std::make_unique<engine::ScriptedPushService>()));
    engine::RecordingAddressOpener& opener = static_cast<engine::RecordingAddressOpener&>(
        engine::AddressOpener::Install(rt.runtime, std::make_unique<engine::RecordingAddressOpener>()));
    ParentalGate& gate = ParentalGateView::Build(rt.Scene());
    MyFCM& fcm = rt.Create("Push").AddComponent<MyFCM>([this](MyFCM& f) { f.gate = &gate; });

    void AnswerRight() { test::AnswerGate(gate); }
};

TEST_F(PushFixture, OnlyAWebOrStoreLinkIsOfferedAndOnlyThroughTheGate) {
    // The expected address is empty when the link must be ignored; otherwise it is the exact text
    // the opener receives, which may differ from the promo.
    struct Case {
        const char* name;
        std::string promo;
        std::optional<std::string> opened;
    };
    const Case cases[] = {
        {"web page", "https://bimbly.example/new", "https://bimbly.example/new"},
        {"store page", "market://details?id=com.bimbly.boy", "https://play.google.com/store/apps/details?id=com.bimbly.boy"},
        {"web page in capitals", "HTTPS://bimbly.example/new", "HTTPS://bimbly.example/new"},
        {"store page in capitals", "MARKET://details?id=com.bimbly.boy", "https://play.google.com/store/apps/details?id=com.bimbly.boy"},
        {"plain http", "http://bimbly.example/", std::nullopt},
        {"local file", "file:///etc/passwd", std::nullopt},
        {"intent", "intent://scan/#Intent;scheme=zxing;end", std::nullopt},
        {"script", "javascript:alert(1)", std::nullopt},
        {"bare word", "bimbly", std::nullopt},
        {"web without a host", "https://", std::nullopt},
        {"odd store id", "market://details?id=a;rm", std::nullopt},
    };
    rt.Step();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one opener and one gate. Openings are cleared here, and the right answer
        // at the end of an accepted case ends its question, so the next case starts with a gate
        // that is not asking.
        opener.opened.clear();
        push.Deliver({.from = "publisher", .data = {{"promo", c.promo}}});
        rt.Step();
        EXPECT_EQ(gate.IsAsking(), c.opened.has_value());
        EXPECT_TRUE(opener.opened.empty()) << "nothing opens before the grown-up answers";
        // Events pile up across the cases, so the last one is the one this message caused. An
        // ignored link is logged too.
        EXPECT_EQ(rt.Events("push_promo").back()["result"], c.opened ? "offered" : "ignored");
        if (!c.opened) continue;
        AnswerRight();
        EXPECT_EQ(opener.opened, std::vector<std::string>{*c.opened});
    }
}

/// The first-run gift of a run, due until `taken`.
struct FirstRunGift : engine::Object, IRewards {
    // The reward keeps a reference to its owner's flag, so one handed out earlier sees the change
    // as soon as the gift is taken. It must not outlive that owner. HasCompleted answers true
    // while the gift is still due, which is the state that holds promotions back.
    struct Gift : IReward {
        explicit Gift(const bool& taken) : taken(taken) {}
        bool HasCompleted() override { return !taken; }
        void GiveReward() override {}
        const bool& taken;
    };
    bool taken = false;
    std::unique_ptr<IReward> InitialCoinsGiveaway() override { return std::make_unique<Gift>(taken); }
    std::unique_ptr<IReward> DailyBonus(const std::string&) override { return nullptr; }
};

// The gate would cover the gift: promotions wait for it, and then come one question at a time.
TEST_F(PushFixture, PromosWaitForTheFirstRunGiftThenAskInTurn) {
    FirstRunGift gift;
    // The gift is a local of this test while the runtime belongs to the fixture and lives longer,
    // so it has to be withdrawn before the test returns.
    rt.runtime.Provide<IRewards>(gift);
    rt.Step();
    push.Deliver({.from = "publisher", .data = {{"promo", "https://bimbly.example/one"}}});
    push.Deliver({.from = "publisher", .data = {{"promo", "market://details?id=com.bimbly.two"}}});
    // Thirty frames show that the links are really held back and not merely late by a frame or
    // two. Both are already logged at this point, so the event marks the offer and not the opening
    // of the gate.
    rt.Step(30);
    EXPECT_FALSE(gate.IsOpen()) << "nothing over the gift";
    EXPECT_EQ(rt.Events("push_promo").size(), 2u) << "both offered, waiting";

    gift.taken = true;
    rt.Step();
    ASSERT_TRUE(gate.IsAsking());
    EXPECT_EQ(rt.Events("parental_gate").back()["to"], "https://bimbly.example/one");
    AnswerRight();
    // The next question needs a step after the answer; it does not open inside the answer itself.
    rt.Step();
    ASSERT_TRUE(gate.IsAsking()) << "the second waited for the first question to end";
    EXPECT_EQ(rt.Events("parental_gate").back()["destination"], "Gate_ToStore");
    EXPECT_EQ(rt.Events("parental_gate").back()["to"], "com.bimbly.two");
    // Closing without an answer drops the link: after three more frames nothing asks again, and
    // the opener still holds just the first address.
    gate.Close();
    rt.Step(3);
    EXPECT_FALSE(gate.IsOpen());
    EXPECT_EQ(opener.opened, std::vector<std::string>{"https://bimbly.example/one"});
    rt.runtime.Withdraw<IRewards>(gift);
}

TEST_F(PushFixture, AMessageWithoutAPromoOpensNothing) {
    rt.Step();
    push.Deliver({.from = "publisher", .title = "Hello", .body = "New dances!"});
    // The key "promotion" begins with "promo" but is a different key, so it must not match.
    // Neither message is logged as ignored, unlike a promo whose link is turned down.
    push.Deliver({.from = "publisher", .data = {{"promotion", "https://bimbly.example/"}}});
    rt.Step();
    EXPECT_FALSE(gate.IsAsking());
    EXPECT_TRUE(rt.Events("push_promo").empty());
}

TEST_F(PushFixture, StartsBySubscribingToItsTopicAndKeepsTheReadiness) {
    rt.Step();
    EXPECT_EQ(push.subscribed, std::vector<std::string>{"kelm_all"});
    EXPECT_EQ(fcm.dependencyStatus, engine::DependencyStatus::Available);
}

TEST(MyFCM, ADesktopHasNoPushServiceButStillDeliversTheMessagesGivenAtStart) {
    test::TestRuntime rt;
    // The message is given to the service when it is constructed, before MyFCM exists, so it has
    // to be kept until there is someone to receive it. The service reports itself unavailable, and
    // that must not stop the delivery. Several steps are run to show that it is not delivered
    // again on later frames.
    engine::PushService::Install(rt.runtime, std::make_unique<engine::DesktopPushService>(std::vector<engine::PushMessage>{
                                                 {.from = "command line", .data = {{"promo", "https://bimbly.example/"}}}}));
    ParentalGate& gate = ParentalGateView::Build(rt.Scene());
    MyFCM& fcm = rt.Create("Push").AddComponent<MyFCM>([&](MyFCM& f) { f.gate = &gate; });
    rt.Step(3);
    EXPECT_EQ(fcm.dependencyStatus, engine::DependencyStatus::UnavailableOther);
    EXPECT_TRUE(gate.IsAsking());
    EXPECT_EQ(rt.Events("push_promo").size(), 1u) << "the message arrives once";
}

}  // namespace
