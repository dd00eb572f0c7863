/*
 * Checks phrase lookup, language choice and placeholder filling against small JSON tables written
 * to a temporary folder. Lookup tries the chosen language first, then English, and at last returns
 * the key itself. A language can come from the caller or from the LANG variable, and in both cases
 * an unfit code ends up as English. Tests that change LANG put it back right after constructing
 * the object under test. The last test covers the length limit of the phrase table on its own.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/i18n/Localization.h"

namespace {

// An asset folder with an English table and a partial Spanish one.
struct PhraseFolder {
    PhraseFolder() {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        root = std::filesystem::path(::testing::TempDir()) / ("phrases_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "i18n");
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before a table is loaded.
        std::ofstream(root / "i18n/en.json") << R"({"OK": "OK", "Dialog_CollectCoinsAmount": "Collect {0} coins!",
            "Pair": "{1} and {0}", "OnlyEnglish": "Hello", "Broken": 5})";
        std::ofstream(root / "i18n/es.json") << R"({"OK": "Vale", "Dialog_CollectCoinsAmount": "¡Recoge {0} monedas!"})";
        std::ofstream(root / "i18n/xx.json") << "not json";
    }
    // Runs on an early return from a failed ASSERT too, so the folder doesn't stay behind.
    ~PhraseFolder() { std::filesystem::remove_all(root); }
    std::filesystem::path root;
};

TEST(Localization, TranslatesWithArgumentsAndFallsBackToEnglish) {
    PhraseFolder folder;
    engine::Assets assets(folder.root);
    engine::Localization es(assets, "es");
    EXPECT_EQ(es.Translate("OK"), "Vale");
    EXPECT_EQ(es.Translate("Dialog_CollectCoinsAmount", {"25"}), "¡Recoge 25 monedas!");
    EXPECT_EQ(es.Translate("OnlyEnglish"), "Hello");       // missing in Spanish
    // Arguments go by number, not by position in the text: {1} takes "b" and {0} takes "a".
    EXPECT_EQ(es.Translate("Pair", {"a", "b"}), "b and a");
    EXPECT_EQ(es.Translate("Nowhere"), "Nowhere");        // missing everywhere: the key
    EXPECT_EQ(es.Translate("Broken"), "Broken");          // not a text

    for (const char* lang : {"fr", "xx"}) {  // no file, broken file
        engine::Localization other(assets, lang);
        EXPECT_EQ(other.Translate("OK"), "OK") << lang;
    }

    // Compared only for being different after a language change, not for a particular value.
    const std::uint64_t before = es.Generation();
    es.SetLanguage("en");
    EXPECT_NE(es.Generation(), before);
    EXPECT_EQ(es.Translate("OK"), "OK");
}

TEST(Localization, ReadsTheLanguageFromTheLocale) {
    struct Case {
        const char* locale;
        const char* lang;
    };
    // The territory, encoding and modifier are cut off, so pt_BR.utf8@euro leaves pt.
    for (const Case& c : {Case{"es_ES.UTF-8", "es"}, Case{"en_GB", "en"}, Case{"de", "de"}, Case{"C", ""},
                          Case{"POSIX", ""}, Case{"", ""}, Case{"pt_BR.utf8@euro", "pt"}})
        EXPECT_EQ(engine::Localization::LanguageFromLocale(c.locale), c.lang) << c.locale;

    PhraseFolder folder;
    engine::Assets assets(folder.root);
    const char* saved = std::getenv("LANG");
    // Copied because setenv may invalidate the text getenv points to. The pointer itself is later
    // used only to tell a set variable from an unset one.
    const std::string keep = saved ? saved : "";
    ::setenv("LANG", "es_ES.UTF-8", 1);
    // LANG is read during construction, so it can be restored before the checks.
    engine::Localization fromEnv(assets, "");
    if (saved) ::setenv("LANG", keep.c_str(), 1);
    else ::unsetenv("LANG");
    EXPECT_EQ(fromEnv.Language(), "es");
    EXPECT_EQ(fromEnv.Translate("OK"), "Vale");
}

TEST(Localization, FormatsPlaceholdersAndArgumentsOfAnyKind) {
    using engine::Localization;
    // Only {0} and {1} have arguments. {2} is beyond the list, {x} isn't a number and the last
    // brace is never closed, so all three stay as written.
    EXPECT_EQ(Localization::Format("{0}/{1} {2} {x} {", {"1", "2"}), "1/2 {2} {x} {");
    EXPECT_EQ(Localization::Format("{0}{0}", {"ab"}), "abab");
    EXPECT_EQ(engine::PhraseArg(25), "25");
    EXPECT_EQ(engine::PhraseArg(2.5f), "2.5");
    EXPECT_EQ(engine::PhraseArg("x"), "x");
    // Without an installed table the key shows, arguments filled in.
    EXPECT_EQ(engine::Translate("Level {0}", 3), "Level 3");
}

TEST(Localization, TakesOnlyLanguageCodesSoNoOtherFileIsRead) {
    PhraseFolder folder;
    std::filesystem::create_directories(folder.root / "config");
    // A valid table outside i18n: if "../config/links" were used as part of a path, its text would
    // show up in place of the English "OK".
    std::ofstream(folder.root / "config/links.json") << R"({"OK": "from outside the phrase folder"})";
    engine::Assets assets(folder.root);
    for (const char* code : {"es", "pt-BR", "ast", "zh-Hant", "sr-Latn"}) EXPECT_TRUE(engine::Localization::IsLanguageCode(code)) << code;
    // The near misses mark the limits: "e" is too short and "english" too long for the language,
    // while "es-a" and "es-abcdefghi", with one and nine letters after the hyphen, are outside the
    // range for the second part.
    for (const char* bad : {"../config/links", "/etc/passwd", "e", "english", "ES", "es-", "es_ES", "es-a", "es-abcdefghi", "es/x", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(engine::Localization::IsLanguageCode(bad));
        // Starts in Spanish, so ending in English shows that a bad code resets the language and
        // doesn't just leave the old one.
        engine::Localization table(assets, "es");
        table.SetLanguage(bad);
        EXPECT_EQ(table.Language(), "en");
        EXPECT_EQ(table.Translate("OK"), "OK");
    }
    engine::Localization given(assets, "../config/links");
    EXPECT_EQ(given.Language(), "en");
    EXPECT_EQ(given.Translate("OK"), "OK");

    const char* saved = std::getenv("LANG");
    const std::string keep = saved ? saved : "";
    ::setenv("LANG", "abcdefgh_XX.UTF-8", 1);
    engine::Localization fromEnv(assets, "");
    if (saved) ::setenv("LANG", keep.c_str(), 1);
    else ::unsetenv("LANG");
    // The part before the underscore has eight letters, which is no language code, so English is
    // used.
    EXPECT_EQ(fromEnv.Language(), "en");
}

TEST(PhraseTable, CutsAPhraseTooLongForAScreenAtAWholeCharacter) {
    std::string accents;
    // Each letter takes two bytes in UTF-8, so with the leading "x" the phrase has 1 + 20000 =
    // 20001 bytes.
    for (int i = 0; i < 10000; ++i) accents += "\u00e9";
    engine::PhraseTable table;
    ASSERT_TRUE(table.Load(nlohmann::json{{"Long", "x" + accents}, {"Short", "fine"}}));
    const std::string* cut = table.Find("Long");
    ASSERT_NE(cut, nullptr);
    EXPECT_LE(cut->size(), engine::PhraseTable::MAX_PHRASE_BYTES);
    // Stepping back to a character boundary costs at most one byte here, as no character is longer
    // than two.
    EXPECT_GE(cut->size(), engine::PhraseTable::MAX_PHRASE_BYTES - 1);
    EXPECT_EQ(*cut, ("x" + accents).substr(0, cut->size()));
    // One byte for "x" and two for each whole letter always add up to an odd size.
    EXPECT_EQ(cut->size() % 2, 1u) << "the cut falls between two accented letters";
    EXPECT_EQ(*table.Find("Short"), "fine");
}

}  // namespace
