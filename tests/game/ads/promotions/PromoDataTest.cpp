/*
 * Feeds text to the two parsers behind the promotions and checks what they keep. The file parser
 * returns the usable entries together with a list of problems, so one bad entry does not cost the
 * others. The link parser returns either a complete link, with its kind and target, or nothing.
 * Neither test needs a running game.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/ads/promotions/PromoData.h"
#include "game/ads/promotions/PromoLink.h"

namespace {

TEST(PromoData, KeepsTheSoundEntriesInOrderAndCountsTheRest) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t kept;
        // A fault of the file as a whole counts once and keeps nothing; otherwise each bad entry
        // counts once, so 7, null, "x" and [] make four.
        std::size_t problems;
    };
    const std::string good = R"({"marketUrlPath": "scene:Dance", "panelSpritePath": "InternalAd/dance.svg"})";
    std::string many = R"({"promoJsonDatas": [)";
    // Goes five past the limit to show that the surplus is cut and reported as a single problem,
    // not as five. The comma is put before each entry but the first.
    for (std::size_t i = 0; i < PromoJsonDatas::MAX_ENTRIES + 5; ++i) many += (i ? "," : "") + good;
    many += "]}";
    const Case cases[] = {
        {"two good entries", R"({"promoJsonDatas": [)" + good + "," + good + "]}", 2, 0},
        {"an empty list", R"({"promoJsonDatas": []})", 0, 0},
        {"not JSON", R"({"promoJsonDatas": [)", 0, 1},
        {"a list at the top", "[" + good + "]", 0, 1},
        {"no list", R"({"promos": []})", 0, 1},
        {"the list is a text", R"({"promoJsonDatas": "scene:Dance"})", 0, 1},
        {"entries of the wrong kinds", R"({"promoJsonDatas": [7, null, "x", [], )" + good + "]}", 1, 4},
        {"a field missing", R"({"promoJsonDatas": [{"marketUrlPath": "scene:Dance"}, )" + good + "]}", 1, 1},
        {"a field of the wrong type", R"({"promoJsonDatas": [{"marketUrlPath": 3, "panelSpritePath": "a.svg"}]})", 0, 1},
        {"an empty field", R"({"promoJsonDatas": [{"marketUrlPath": "", "panelSpritePath": "a.svg"}]})", 0, 1},
        {"a title of the wrong type", R"({"promoJsonDatas": [{"marketUrlPath": "scene:Dance", "panelSpritePath": "a.svg", "titleKey": 1}]})", 0, 1},
        {"a huge field", R"({"promoJsonDatas": [{"marketUrlPath": ")" + std::string(100000, 'a') + R"(", "panelSpritePath": "a.svg"}]})", 0, 1},
        {"too many entries", many, PromoJsonDatas::MAX_ENTRIES, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PromoJsonDatas file = PromoJsonDatas::Parse(c.text);
        EXPECT_EQ(file.promoJsonDatas.size(), c.kept);
        EXPECT_EQ(file.problems.size(), c.problems);
        // The good entries all have this link, so any other value would mean that a bad entry was
        // kept.
        for (const PromoJsonData& entry : file.promoJsonDatas) EXPECT_EQ(entry.marketUrlPath, "scene:Dance");
    }
}

TEST(PromoLink, TellsTheGamesOwnPlacesFromStorePagesAndRefusesTheRest) {
    struct Case {
        const char* reference;
        bool valid;
        // For a refused reference the kind and target are just fillers: the loop moves on before
        // they are compared.
        PromoLink::Kind kind;
        const char* target;
    };
    // A bare id and the full market address must come out as the same target. A scene name may
    // contain spaces but not a line break, and a store id needs text on both sides of each dot and
    // nothing after it such as a further parameter.
    const Case cases[] = {
        {"scene:Brushing", true, PromoLink::Kind::Scene, "Brushing"},
        {"scene:Stop the Lock", true, PromoLink::Kind::Scene, "Stop the Lock"},
        {"com.example.puzzles", true, PromoLink::Kind::Store, "com.example.puzzles"},
        {"market://details?id=com.example.puzzles", true, PromoLink::Kind::Store, "com.example.puzzles"},
        {"scene:", false, {}, ""},
        {"scene:Start\n[error] forged", false, {}, ""},
        {"puzzles", false, {}, ""},
        {"com..example", false, {}, ""},
        {"com.example.puzzles&referrer=x", false, {}, ""},
        {"https://example.org/app", false, {}, ""},
        {"file:///etc/passwd", false, {}, ""},
        {"market://details?id=", false, {}, ""},
        {"", false, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference);
        const std::optional<PromoLink> link = PromoLink::Parse(c.reference);
        // An assertion, so that a wrongly refused reference stops the test before its link is
        // read.
        ASSERT_EQ(link.has_value(), c.valid);
        if (!link) continue;
        EXPECT_EQ(link->kind, c.kind);
        EXPECT_EQ(link->target, c.target);
    }
    // The way back: the address is built from the bare id and matches the long form accepted
    // above.
    EXPECT_EQ(PromoLink::Parse("com.example.puzzles")->StoreAddress(), "market://details?id=com.example.puzzles");
}

}  // namespace
