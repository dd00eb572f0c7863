/*
 * Follows a push message from its delivery to the address it may open. MyFCM reads the promo
 * entry, judges the link and, if it is acceptable, has the ParentalGate ask its question; the
 * right answer sends the address to the opener. Scripted and recording services stand at both
 * ends, so a test can deliver messages and see what would have been opened.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestRuntime.h"
#include "engine/services/DesktopPushService.h"
#include "engine/services/RecordingAddressOpener.h"
#include "engine/services/ScriptedPushService.h"
#include "game/notifications/MyFCM.h"
#include "game/ui/gate/ParentalGate.h"
#include "game/ui/gate/ParentalGateView.h"

namespace {

// Member order matters: the services are installed in the runtime before the gate is built and
// MyFCM is added, and MyFCM needs the gate's address.
struct PushFixture : ::testing::Test {
    test::TestRuntime rt;
    engine::ScriptedPushService& push = static_cast<engine::ScriptedPushService&>(
        engine::PushService::Install(rt.runtime, std::make_unique<engine::ScriptedPushService>()));
    engine::RecordingAddressOpener& opener = static_cast<engine::RecordingAddressOpener&>(
        engine::AddressOpener::Install(rt.runtime, std::make_unique<engine::RecordingAddressOpener>()));
    ParentalGate& gate = ParentalGateView::Build(rt.Scene());
    MyFCM& fcm = rt.Create("Push").AddComponent<MyFCM>([this](MyFCM& f) { f.gate = &gate; });

    // Choose takes a position, not a value: with the numbers 4, 9, 7 and the answer 9 it is given
    // 1. The answer must be among the numbers, or the position would be one past the end.
    void AnswerRight() {
        const auto& numbers = gate.Numbers();
        gate.Choose(static_cast<int>(std::find(numbers.begin(), numbers.end(), gate.Answer()) - numbers.begin()));
    }
};

TEST_F(PushFixture, OnlyAWebOrStoreLinkIsOfferedAndOnlyThroughTheGate) {
    struct Case {
        const char* name;
        std::string promo;
        // Empty when the link must be refused; otherwise the address expected at the opener, which
        // may differ from the one sent.
        std::optional<std::string> opened;
    };
    // A market link is rewritten to the store's https page with the same id. Plain http is refused
    // even for a host accepted over https, as are an https link with no host and an id with a
    // character such as a semicolon.
    const Case cases[] = {
        {"web page", "https://bimbly.example/new", "https://bimbly.example/new"},
        {"store page", "market://details?id=com.bimbly.boy", "https://play.google.com/store/apps/details?id=com.bimbly.boy"},
        {"plain http", "http://bimbly.example/", std::nullopt},
        {"local file", "file:///etc/passwd", std::nullopt},
        {"intent", "intent://scan/#Intent;scheme=zxing;end", std::nullopt},
        {"script", "javascript:alert(1)", std::nullopt},
        {"bare word", "bimbly", std::nullopt},
        {"web without a host", "https://", std::nullopt},
        {"odd store id", "market://details?id=a;rm", std::nullopt},
    };
    // Gives MyFCM a frame to start before the first message comes.
    rt.Step();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        opener.opened.clear();
        push.Deliver({.from = "publisher", .data = {{"promo", c.promo}}});
        rt.Step();
        EXPECT_EQ(gate.IsAsking(), c.opened.has_value());
        EXPECT_TRUE(opener.opened.empty()) << "nothing opens before the grown-up answers";
        // Events pile up over the cases, so the last one belongs to this message.
        EXPECT_EQ(rt.Events("push_promo").back()["result"], c.opened ? "offered" : "ignored");
        if (!c.opened) continue;
        // Also ends the question, so the refused link after an accepted one finds the gate no
        // longer asking.
        AnswerRight();
        EXPECT_EQ(opener.opened, std::vector<std::string>{*c.opened});
    }
}

TEST_F(PushFixture, AMessageWithoutAPromoOpensNothing) {
    rt.Step();
    push.Deliver({.from = "publisher", .title = "Hello", .body = "New dances!"});
    // The entry's name must match promo exactly; a longer name holding a good link is not taken
    // for it.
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

// Being unavailable and delivering are separate matters: the status reports no service, yet the
// message handed to the constructor still reaches the gate.
TEST(MyFCM, ADesktopHasNoPushServiceButStillDeliversTheMessagesGivenAtStart) {
    test::TestRuntime rt;
    engine::PushService::Install(rt.runtime, std::make_unique<engine::DesktopPushService>(std::vector<engine::PushMessage>{
                                                 {.from = "command line", .data = {{"promo", "https://bimbly.example/"}}}}));
    ParentalGate& gate = ParentalGateView::Build(rt.Scene());
    MyFCM& fcm = rt.Create("Push").AddComponent<MyFCM>([&](MyFCM& f) { f.gate = &gate; });
    // Several frames, so that a second delivery of the same message would have time to show in the
    // count.
    rt.Step(3);
    EXPECT_EQ(fcm.dependencyStatus, engine::DependencyStatus::UnavailableOther);
    EXPECT_TRUE(gate.IsAsking());
    EXPECT_EQ(rt.Events("push_promo").size(), 1u) << "the message arrives once";
}

}  // namespace
