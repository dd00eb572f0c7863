/*
 * Checks how the item catalogue is parsed, loaded from disk and used to reset a wallet. Small
 * documents built in memory go through Parse(), where an unsound entry must yield one problem line
 * and leave its neighbours in place. Damaged files go through Load(), which must answer with an
 * empty catalogue instead of failing. The shipped catalogue is then held to rules on names, prices
 * and free items, and the last test follows parsed items into RemoveCoinBoughtItems().
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "TestRuntime.h"
#include "engine/core/Assets.h"
#include "engine/storage/WalletStore.h"
#include "engine/i18n/PhraseTable.h"
#include "game/economy/ItemCatalogue.h"
#include "game/foundation/ActivityProgress.h"
#include "game/OfferedLanguages.h"

namespace {

// The game's own assets in the source tree. Pictures named by the test entries are looked up here,
// so those expected to be sound must exist in it.
const engine::Assets SHIPPED{BIMBLY_SOURCE_ASSETS};

// A sound entry with just the fields the cases need. Each case spoils one thing about it, so that
// exactly one problem can be expected.
nlohmann::json Entry(const char* id) {
    return {{"id", id}, {"picture", "art/items/brush_blue.svg"}, {"price", 10}, {"kind", "nonConsumable"}};
}

TEST(ItemCatalogue, EachUnsoundEntryIsLeftOutWithALineNamingTheFileAndTheEntry) {
    struct Case {
        const char* name;
        nlohmann::json entry;
        // A part of the expected line. Where it begins with the quoted id, it also proves that the
        // line names the entry.
        const char* problem;
    };
    // Changes one field of a sound entry. A null value erases the field, so passing nullptr means
    // the field is absent, not present and null.
    auto with = [](const char* id, const char* field, nlohmann::json value) {
        nlohmann::json e = Entry(id);
        if (value.is_null())
            e.erase(field);
        else
            e[field] = std::move(value);
        return e;
    };
    const Case cases[] = {
        {"duplicate id", Entry("Good"), "'Good') left out: duplicate id"},
        {"negative price", with("Cheap", "price", -1), "'Cheap') left out: negative price"},
        {"no price", with("NoPrice", "price", nullptr), "'NoPrice') left out: no whole-number price"},
        {"price as text", with("TextPrice", "price", "10"), "no whole-number price"},
        {"missing picture", with("NoPicture", "picture", nullptr), "'NoPicture') left out: missing picture"},
        {"picture not in the assets", with("Lost", "picture", "art/items/lost.svg"), "missing picture art/items/lost.svg"},
        {"no id", with("", "id", nullptr), "left out: no id"},
        {"spaced id", Entry("Blue Brush"), "the id holds a space"},
        {"unknown kind", with("Odd", "kind", "magic"), "unknown kind 'magic'"},
        {"kind of the wrong type", with("Odd2", "kind", 3), "unknown kind"},
        {"level zero", with("Early", "unlockLevel", 0), "unlock level is not a level"},
        {"no uses", with("Empty", "usesPerPurchase", 0), "uses per purchase is not a count"},
        {"isVirtual as text", with("Virtual", "isVirtual", "yes"), "isVirtual is not true or false"},
        {"not an object", nlohmann::json::array({1, 2}), "left out: not an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case sits between two sound entries, at index 1 counted from zero. For the duplicate
        // id this also shows that the later entry is dropped and the first one kept.
        const nlohmann::json document{{"items", {Entry("Good"), c.entry, Entry("After")}}};
        const ItemCatalogue catalogue = ItemCatalogue::Parse(document, "catalogue.json", &SHIPPED);
        ASSERT_EQ(catalogue.Problems().size(), 1u);
        // Looking with rfind from position 0 matches only at the start, so the line must open with
        // the file name and the index.
        EXPECT_EQ(catalogue.Problems()[0].rfind("catalogue.json: entry 1", 0), 0u) << catalogue.Problems()[0];
        EXPECT_NE(catalogue.Problems()[0].find(c.problem), std::string::npos) << catalogue.Problems()[0];
        ASSERT_EQ(catalogue.Items().size(), 2u) << "the sound entries around it stay";
        // With the middle entry gone, the last one moves up from index 2 to 1.
        EXPECT_EQ(catalogue.Items()[1].id, "After");
    }
}

// The two entries differ in which optional fields they give: the paste omits unlockLevel and
// isVirtual, the guitar states both. An omitted unlock level reads as no value, not as 0 or 1.
TEST(ItemCatalogue, ReadsEveryFieldAndLeavesNoneToChance) {
    const nlohmann::json document = nlohmann::json::parse(R"({"items": [
        {"id": "MintPaste", "picture": "art/items/paste_mint.svg", "price": 0, "kind": "consumable", "usesPerPurchase": 5},
        {"id": "Guitar", "picture": "art/items/instrument_guitar.svg", "price": 90, "unlockLevel": 5,
         "kind": "nonConsumable", "isVirtual": false}]})");
    const ItemCatalogue catalogue = ItemCatalogue::Parse(document, "catalogue.json", &SHIPPED);
    ASSERT_TRUE(catalogue.Problems().empty());
    const ItemDefinition* paste = catalogue.Find("MintPaste");
    ASSERT_NE(paste, nullptr);
    EXPECT_EQ(paste->kind, ItemKind::Consumable);
    EXPECT_EQ(paste->usesPerPurchase, 5);
    EXPECT_EQ(paste->unlockLevel, std::nullopt);
    EXPECT_FALSE(paste->isVirtual) << "free, so never bought with coins";
    const ItemDefinition* guitar = catalogue.Find("Guitar");
    ASSERT_NE(guitar, nullptr);
    EXPECT_EQ(guitar->price, 90);
    EXPECT_EQ(guitar->unlockLevel, 5);
    EXPECT_EQ(guitar->icon, "art/items/instrument_guitar.svg");
    // Stated as false in the document, which must win even though the price is 90.
    EXPECT_FALSE(guitar->isVirtual);
    EXPECT_EQ(catalogue.Find("Piano"), nullptr);
}

TEST(ItemCatalogue, ADamagedFileSellsNothingAndStartsTheGame) {
    // The process id keeps test runs going on at the same time out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("catalogue-test-" + std::to_string(::getpid()));
    // In turn: JSON cut short, a top level that is not an object, items that are not a list, and
    // bytes that are not valid UTF-8.
    for (const char* text : {"{\"items\": [", "[]", "{\"items\": 5}", "\xff\xfe"}) {
        SCOPED_TRACE(text);
        std::filesystem::create_directories(dir);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Load() reads it.
        std::ofstream(dir / ItemCatalogue::FILE) << text;
        EXPECT_TRUE(ItemCatalogue::Load(engine::Assets(dir)).Items().empty());
        std::filesystem::remove_all(dir);
    }
    // The loop removed the directory in its last round, so here even the folder is missing.
    EXPECT_TRUE(ItemCatalogue::Load(engine::Assets(dir)).Items().empty()) << "no file at all";
}

TEST(ItemCatalogue, TheShippedCatalogueIsSoundNamedInEveryLanguageAndFair) {
    const ItemCatalogue catalogue = ItemCatalogue::Load(SHIPPED);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(catalogue.Problems().empty()) << catalogue.Problems().front();
    ASSERT_GE(catalogue.Items().size(), 40u);
    int free = 0;
    for (const char* language : test::OfferedLanguages()) {
        engine::PhraseTable phrases;
        const auto document = SHIPPED.ReadJson("i18n/" + std::string(language) + ".json");
        ASSERT_TRUE(document && phrases.Load(*document));
        // An item's id doubles as its phrase key, so a new item needs a phrase under that id in
        // each offered language.
        for (const ItemDefinition& item : catalogue.Items()) {
            SCOPED_TRACE(std::string(language) + " " + item.id);
            EXPECT_NE(phrases.Find(item.id), nullptr) << "the item's name is a phrase";
        }
    }
    for (const ItemDefinition& item : catalogue.Items()) {
        SCOPED_TRACE(item.id);
        // Nothing costs more than eight finished activities, so nothing takes days of play.
        EXPECT_LE(item.price, 8 * ActivityProgress::COMPLETION_COINS);
        // The checks below concern free items only; the price limit above covers the paid ones
        // too.
        if (item.price != 0) continue;
        ++free;
        EXPECT_EQ(item.unlockLevel, std::nullopt) << "a free first item is there from the start";
    }
    EXPECT_GE(free, 8) << "every collection starts with something free";
}

// Bought has a price of 10 and no isVirtual, so it counts as bought with coins and both of its
// uses go. Gift costs the same but says isVirtual is false, so it stays. An id unknown to the
// catalogue is left alone as well.
TEST(ItemCatalogue, AResetTakesBackOnlyTheItemsBoughtWithCoins) {
    test::TestRuntime rt;
    engine::WalletStore& wallet = engine::WalletStore::For(rt.runtime);
    nlohmann::json gift = Entry("Gift");
    gift["isVirtual"] = false;
    const ItemCatalogue catalogue =
        ItemCatalogue::Parse(nlohmann::json{{"items", {Entry("Bought"), gift}}}, "catalogue.json", &SHIPPED);
    for (const char* id : {"Bought", "Gift", "NotInTheCatalogue"}) wallet.AddItem(id, 2);
    catalogue.RemoveCoinBoughtItems(wallet);
    EXPECT_EQ(wallet.OwnedItems(), (std::vector<std::pair<std::string, int>>{{"Gift", 2}, {"NotInTheCatalogue", 2}}));
}

}  // namespace
