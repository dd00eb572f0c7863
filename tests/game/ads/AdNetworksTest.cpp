/*
 * Checks how a list of ad network names becomes ad objects, when those count as ready, and how the
 * settings of simulated units are read. The factory tests pass a list divided by bars and compare
 * the names of what comes back. The others feed odd settings, placements and screen sizes to the
 * parsers, which must fall back to a usable value or refuse. Tests of readiness need a runtime and
 * let time pass first, as loading takes time.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TestRuntime.h"
#include "engine/services/SettableReachability.h"
#include "game/ads/AdIds.h"
#include "game/ads/AdNetworkFactoryService.h"
#include "game/ads/SuperawesomeAds.h"
#include "game/ads/networks/SimulatedAd.h"

namespace {

using zep::ads::AdNetworkFactoryService;

// Takes any list of pointers with a Name(), so it serves interstitial and rewarded ads alike. The
// order is kept, as the cases compare it.
std::vector<std::string> Names(const auto& ads) {
    std::vector<std::string> names;
    for (const auto& ad : ads) names.push_back(ad->Name());
    return names;
}

TEST(AdNetworkFactory, BuildsOneAdPerKnownNameInListOrderAndSkipsTheRest) {
    test::TestRuntime t;
    struct Case {
        const char* name;
        std::string list;
        std::vector<std::string> interstitials, rewarded;
    };
    // Names must match exactly: "Adex" is skipped though "adex" is known, and " admob" is lost to
    // its leading space. A repeated name gives two ads, and the rewarded list may be shorter than
    // the other.
    const Case cases[] = {
        {"unknown and empty names", "admob|Adex||local", {"admob", "local"}, {"admob"}},
        {"a name twice", "superawesome|superawesome", {"superawesome", "superawesome"}, {"superawesome", "superawesome"}},
        {"no rewarded kind for adex, readadex or local", "adex|readadex|local", {"adex", "readadex", "local"}, {}},
        {"spaces are not trimmed", " admob", {}, {}},
        {"empty", "", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Names(AdNetworkFactoryService::GetInterestialAds(c.list, {})), c.interstitials);
        EXPECT_EQ(Names(AdNetworkFactoryService::GetRewardAds(c.list, {}, {})), c.rewarded);
    }
    // Empty parts are kept, even after a final bar; it is the factory that passes over them.
    EXPECT_EQ(AdNetworkFactoryService::Split("a||b|"), (std::vector<std::string>{"a", "", "b", ""}));
}

TEST(AdNetworkFactory, TheHousePromotionIsReadyWithoutAConnection) {
    test::TestRuntime t;
    // Installed before the ads are made, so they are offline from the start. Three seconds then
    // pass, to show that the first ad lacks a connection and not time.
    engine::Reachability::Install(t.runtime, std::make_unique<engine::SettableReachability>(engine::NetworkReachability::NotReachable));
    const auto ads = AdNetworkFactoryService::GetInterestialAds("admob|local", {});
    t.StepSeconds(3.0);
    ASSERT_EQ(ads.size(), 2u);
    EXPECT_FALSE(ads[0]->IsAdReady());
    EXPECT_TRUE(ads[1]->IsAdReady());
    EXPECT_TRUE(ads[1]->IsHousePromotion());
}

TEST(SimulatedUnits, OddBehaviourFieldsAreSkippedAndLoadTimesHeldToAMinute) {
    using zep::ads::networks::UnitBehaviour;
    struct Case {
        const char* name;
        nlohmann::json config;
        bool fill;
        double loadSeconds;
        bool failsToShow;
    };
    // With nothing usable given, a unit fills, loads in 1 second and shows. Entries under "*" are
    // applied first and the unit's own over them: in the third row "u" changes the fill but keeps
    // the 3 seconds. A field of the wrong type leaves its value alone, while numbers out of range
    // are held to the nearest limit.
    const Case cases[] = {
        {"nothing given", nullptr, true, 1.0, false},
        {"not an object", "fill", true, 1.0, false},
        {"every unit, then its own", {{"*", {{"fill", false}, {"load_seconds", 3}}}, {"u", {{"fill", true}}}}, true, 3.0, false},
        {"a truth value as text", {{"u", {{"fill", "no"}, {"fails_to_show", true}}}}, true, 1.0, true},
        {"an absurd load time", {{"u", {{"load_seconds", 1e12}}}}, true, UnitBehaviour::LONGEST_LOAD_SECONDS, false},
        {"a negative load time", {{"u", {{"load_seconds", -4}}}}, true, 0.0, false},
        {"a load time as text", {{"u", {{"load_seconds", "soon"}}}}, true, 1.0, false},
        {"the entry is a number", {{"u", 7}}, true, 1.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A null entry in the table is passed as a null pointer, which covers the case of no
        // settings at all.
        const UnitBehaviour b = UnitBehaviour::Read(c.config.is_null() ? nullptr : &c.config, "u");
        EXPECT_EQ(b.fill, c.fill);
        EXPECT_DOUBLE_EQ(b.loadSeconds, c.loadSeconds);
        EXPECT_EQ(b.failsToShow, c.failsToShow);
    }
}

TEST(AdNetworkFactory, AChildrensNetworkAdWithoutAValidPlacementIsNeverReadyAndNeverAsks) {
    test::TestRuntime t;
    // "12a" gives no placement, and the ad is built with that result. Even after ten seconds it
    // must not have sent a request.
    zep::ads::SuperawesomeAds::SuperawesomeAd ad(zep::ads::networks::AdKind::Interstitial, zep::ads::SuperawesomeAds::ParsePlacement("12a", "test"), {});
    t.StepSeconds(10.0);
    EXPECT_FALSE(ad.Ready());
    EXPECT_TRUE(t.Events("ad_request").empty());
}

TEST(SimulatedUnits, PlacementsAreDecimalNumbersAndScreensOverSixAndAHalfInchesAreTablets) {
    EXPECT_EQ(zep::ads::SuperawesomeAds::ParsePlacement("40120", "test"), 40120);
    // Refused in turn: nothing at all, trailing letters, a sign, a leading space, and a number too
    // large.
    for (const char* bad : {"", "12a", "-3", " 7", "99999999999"}) EXPECT_FALSE(zep::ads::SuperawesomeAds::ParsePlacement(bad, "test")) << bad;
    // 700 pixels at 100 an inch make 7 inches. A density of zero gives no size to judge by, so the
    // answer is a phone.
    EXPECT_TRUE(zep::ads::IsTabletOrNot(700, 0, 100));
    EXPECT_FALSE(zep::ads::IsTabletOrNot(650, 0, 100)) << "exactly 6.5 inches is a phone";
    EXPECT_FALSE(zep::ads::IsTabletOrNot(1000, 1000, 0));
}

}  // namespace
