/*
 * Checks that a store link opens only after the parental gate is answered and is reported under
 * the place it came from. A link passes from OpenMarketUrl to the gate and, on a right answer, to
 * an address opener that merely records it. The second test covers the calls that are refused
 * before the gate asks anything.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TestRuntime.h"
#include "engine/services/RecordingAddressOpener.h"
#include "game/ads/promotions/MarketURLHelper.h"
#include "game/ui/gate/ParentalGate.h"
#include "game/ui/gate/ParentalGateView.h"
#include "game/GateAnswer.h"

namespace {

struct MarketLinks : ::testing::Test {
    test::TestRuntime rt;
    // Members are built in the order they are declared, so rt has to stay above gate and opener,
    // which are both made from it.
    ParentalGate& gate = ParentalGateView::Build(rt.Scene());
    engine::RecordingAddressOpener& opener = static_cast<engine::RecordingAddressOpener&>(
        engine::AddressOpener::Install(rt.runtime, std::make_unique<engine::RecordingAddressOpener>()));

    void AnswerRight() { test::AnswerGate(gate); }
};

TEST_F(MarketLinks, AStorePageIsReportedByItsPlaceAndOpensAsTheStoresPage) {
    struct Case {
        const char* name;
        PromotionType type;
        const char* event;  // empty: none
    };
    const Case cases[] = {{"more apps", PromotionType::MoreApps, "Market_MoreApps"},
                          {"house promotion", PromotionType::Promo, "Market_Promo"},
                          {"none", PromotionType::None, ""}};
    const std::string store = *engine::AddressOpener::Accept("market://details?id=com.example.puzzles");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one fixture, so trace and opened addresses are emptied first; otherwise
        // the counts would include earlier cases.
        rt.trace.clear();
        opener.opened.clear();
        // True here means that the link was accepted and the gate is asking. Nothing has opened
        // yet, as the next check shows.
        ASSERT_TRUE(MarketURLHelper::OpenMarketUrl("com.example.puzzles", c.type, &gate));
        EXPECT_TRUE(opener.opened.empty());
        AnswerRight();
        EXPECT_EQ(opener.opened, std::vector<std::string>{store});
        const auto sent = rt.Events("analytics");
        // The type None still opens the page but reports nothing, so the loop moves on before
        // sent[0] is read.
        if (!*c.event) {
            EXPECT_TRUE(sent.empty());
            continue;
        }
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0]["name"], c.event);
        EXPECT_EQ(sent[0]["parameter"], "Google");
        EXPECT_EQ(sent[0]["value"], "com.example.puzzles");
    }
}

TEST_F(MarketLinks, WithoutAGateOrWithABadLinkNothingOpens) {
    EXPECT_FALSE(MarketURLHelper::OpenMarketUrl("com.example.puzzles", PromotionType::Promo, nullptr));
    EXPECT_FALSE(MarketURLHelper::OpenMarketUrl("https://example.org/app", PromotionType::Promo, &gate));
    // Both calls were turned down up front: the bad link did not even bring up the question,
    // although a gate was given.
    EXPECT_FALSE(gate.IsAsking());
    EXPECT_TRUE(opener.opened.empty());
    EXPECT_TRUE(rt.Events("analytics").empty());
}

}  // namespace
