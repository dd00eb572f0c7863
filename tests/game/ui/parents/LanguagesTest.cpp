#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "TempDir.h"
#include "TestRuntime.h"
#include "app/CommandLine.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"
#include "engine/i18n/Localization.h"
#include "engine/i18n/LocalizedAsset.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "game/character/BoyWords.h"
#include "game/ui/parents/CornerGame.h"
#include "game/ui/parents/ParentsCorner.h"

namespace {

const engine::Assets SHIPPED_ASSETS(BIMBLY_SOURCE_ASSETS);

/// LANG as a family's desktop sets it, for one test; the one before comes back after.
class LocaleForTest {
public:
    explicit LocaleForTest(const char* lang) {
        if (const char* before = std::getenv("LANG")) before_ = before;
        ::setenv("LANG", lang, 1);
    }
    ~LocaleForTest() {
        if (before_) ::setenv("LANG", before_->c_str(), 1);
        else ::unsetenv("LANG");
    }
    LocaleForTest(const LocaleForTest&) = delete;
    LocaleForTest& operator=(const LocaleForTest&) = delete;

private:
    std::optional<std::string> before_;
};

std::set<std::string> Arguments(const std::string& phrase) {
    static const std::regex argument(R"(\{\d+\})");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(phrase.begin(), phrase.end(), argument); it != std::sregex_iterator(); ++it) found.insert(it->str());
    return found;
}

std::string Phrase(const char* language, const char* key) { return SHIPPED_ASSETS.ReadJson(std::string("i18n/") + language + ".json")->at(key); }

// Each language the corner offers has its own text for every English phrase, with the same {0}s.
TEST(Languages, EachOfferedLanguageHasEveryPhraseWithTheSameArguments) {
    const nlohmann::json english = *SHIPPED_ASSETS.ReadJson("i18n/en.json");
    for (const ParentsCorner::LanguageChoice& language : ParentsCorner::LANGUAGES) {
        SCOPED_TRACE(language.code);
        const auto table = SHIPPED_ASSETS.ReadJson(std::string("i18n/") + language.code + ".json");
        ASSERT_TRUE(table && table->is_object()) << "the phrase file is there and is a table";
        for (const auto& [key, text] : english.items()) {
            ASSERT_TRUE(table->contains(key)) << "missing " << key;
            const nlohmann::json& own = table->at(key);
            ASSERT_TRUE(own.is_string()) << key;
            EXPECT_FALSE(own.get<std::string>().empty()) << key;
            EXPECT_EQ(Arguments(own.get<std::string>()), Arguments(text.get<std::string>())) << key;
        }
        for (const auto& [key, text] : table->items()) EXPECT_TRUE(english.contains(key)) << key << " is not an English phrase";
    }
}

// Every line said aloud is recorded once per language (<line>_en.wav beside <line>_es.wav...), and
// in each language the game plays that language's own recording.
TEST(Languages, EverySpokenLineIsRecordedInEachOfferedLanguage) {
    struct SpokenLine {
        std::string stem, extension;
    };
    std::vector<SpokenLine> lines;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SHIPPED_ASSETS.Root() / "sounds")) {
        const std::string stem = entry.path().stem().string();
        if (!stem.ends_with("_en")) continue;
        const std::filesystem::path relative = std::filesystem::relative(entry.path(), SHIPPED_ASSETS.Root()).replace_extension();
        lines.push_back({relative.string().substr(0, relative.string().size() - 3), entry.path().extension().string()});
    }
    ASSERT_GE(lines.size(), 9u) << "the gate's prompt, his greeting and cheer, the six lessons";
    for (const ParentsCorner::LanguageChoice& language : ParentsCorner::LANGUAGES) {
        test::TestRuntime t({.headless = true, .lang = language.code});
        for (const SpokenLine& line : lines) {
            const std::string own = line.stem + "_" + language.code + line.extension;
            SCOPED_TRACE(own);
            EXPECT_TRUE(SHIPPED_ASSETS.Exists(own));
            EXPECT_EQ(engine::LocalizedAsset(t.runtime.GetAssets(), line.stem, line.extension), own);
        }
    }
}

// His words are played from the language's own recording but keep the line's name ("hello"),
// which the trace reports in every language.
TEST(Languages, HisWordsKeepTheirNameInEveryLanguage) {
    for (const ParentsCorner::LanguageChoice& language : ParentsCorner::LANGUAGES) {
        test::TestRuntime t({.headless = true, .lang = language.code});
        for (const char* line : {"hello", "cheer"}) {
            SCOPED_TRACE(std::string(language.code) + " " + line);
            const std::shared_ptr<engine::AudioClip> clip = BoyWords::Load(t.runtime.GetAssets(), line);
            const std::shared_ptr<engine::AudioClip> own =
                engine::AudioClip::LoadFile(SHIPPED_ASSETS.Root() / "sounds/boy" / (std::string(line) + "_" + language.code + ".wav"));
            ASSERT_TRUE(clip && own);
            EXPECT_EQ(clip->Name(), line);
            EXPECT_EQ(clip->Samples(), own->Samples()) << "the language's own recording";
        }
    }
}

// The flag first, then the desktop's LANG (any region of a language), then English; a language
// the game has no phrases for keeps its code and shows English.
TEST(Languages, TheFlagOrTheLocalePicksTheLanguage) {
    struct Case {
        std::vector<std::string> flags;
        const char* locale;
        const char* language;
        const char* shownAs;  // the language whose phrases show
    };
    const Case cases[] = {
        {{"--lang", "fr"}, "en_GB.UTF-8", "fr", "fr"}, {{}, "fr_FR.UTF-8", "fr", "fr"}, {{}, "fr_CA.UTF-8", "fr", "fr"},
        {{}, "fr_BE", "fr", "fr"},                     {{}, "es_MX.UTF-8", "es", "es"}, {{"--lang", "es"}, "fr_FR.UTF-8", "es", "es"},
        {{}, "de_DE.UTF-8", "de", "en"},               {{}, "C", "en", "en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + (c.flags.empty() ? "" : " " + c.flags[1]));
        const LocaleForTest locale(c.locale);
        const app::ParseResult parsed = app::ParseCommandLine(c.flags);
        ASSERT_EQ(parsed.error, "");
        test::TestRuntime t({.headless = true, .lang = parsed.options.lang});
        const engine::Localization* phrases = engine::Localization::Find();
        ASSERT_NE(phrases, nullptr);
        EXPECT_EQ(phrases->Language(), c.language);
        EXPECT_EQ(phrases->Translate("Parents_Language"), Phrase(c.shownAs, "Parents_Language"));
    }
}

// The corner's language button goes through every language, each named in its own words, and the
// texts follow at once; the choice outlives the desktop's LANG in the next run.
TEST(Languages, TheCornerOffersEveryLanguageByItsOwnNameAndKeepsTheChoice) {
    const test::TempDir dir("corner-languages");
    {
        const LocaleForTest locale("en_US.UTF-8");
        test::CornerGame game(dir);
        game.OpenCorner();
        for (std::size_t i = 1; i <= ParentsCorner::LANGUAGES.size(); ++i) {
            const ParentsCorner::LanguageChoice& next = ParentsCorner::LANGUAGES[i % ParentsCorner::LANGUAGES.size()];
            SCOPED_TRACE(next.code);
            game.Click("Parents_Language/Switch");
            EXPECT_EQ(engine::Localization::Find()->Language(), next.code);
            EXPECT_EQ(game.Corner().languageValue.Get()->text, next.name);
            engine::GameObject* title = game.Corner().Panel.Get()->FindChild("Title");
            ASSERT_NE(title, nullptr);
            EXPECT_EQ(title->GetComponent<engine::LocalizedText>()->Translated(), Phrase(next.code, "Parents_Title"));
        }
        for (std::size_t i = 0; i < ParentsCorner::LANGUAGES.size() && engine::Localization::Find()->Language() != "fr"; ++i)
            game.Click("Parents_Language/Switch");
    }
    const LocaleForTest locale("es_ES.UTF-8");
    test::CornerGame next(dir);
    EXPECT_EQ(engine::Localization::Find()->Language(), "fr");
}

}  // namespace
