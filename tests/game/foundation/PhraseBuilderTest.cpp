/*
 * Follows a phrase from typed values to the text component that shows it. PhraseArg turns each
 * value into text, PhraseBuilder holds the key with those texts in order, and SetParams copies
 * both onto a LocalizedText.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestRuntime.h"
#include "engine/ui/LocalizedText.h"
#include "game/foundation/PhraseBuilder.h"
#include "game/foundation/TranslatorExtensions.h"

namespace {

// 0.1f is really about 0.100000001 and must still print as 0.1, and negative zero loses its sign.
// The text case matters because a string literal converts to bool more readily than to
// std::string, and would then print as true.
TEST(PhraseBuilderArgs, ValuesBecomeTheTextsOfTheirPlaceholders) {
    struct Case {
        const char* name;
        PhraseArg arg;
        const char* text;
    };
    const Case cases[] = {
        {"whole number", 25, "25"},
        {"negative", -3, "-3"},
        {"large count", 1234567890LL, "1234567890"},
        {"float without float noise", 0.1f, "0.1"},
        {"half", 0.5, "0.5"},
        {"whole float", 2.0f, "2"},
        {"negative zero", -0.0f, "0"},
        {"text", "Brushing", "Brushing"},
        {"flag", true, "true"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.arg.Text(), c.text) << c.name;
}

TEST(PhraseBuilderArgs, APhraseAloneHasNoArgumentsAndMixedValuesKeepTheirOrder) {
    EXPECT_TRUE(PhraseBuilder("OK").args.empty());
    const PhraseBuilder locked("Dialog_LockedItemText", {10, 250, 0.75f});
    EXPECT_EQ(locked.phrase, "Dialog_LockedItemText");
    EXPECT_EQ(locked.args, (std::vector<std::string>{"10", "250", "0.75"}));
}

TEST(TranslatorExtensionsSetParams, SetsTheKeyThenTheArgumentsAndSkipsAMissingText) {
    test::TestRuntime t;
    auto& text = t.Create("Headline").AddComponent<engine::LocalizedText>();
    // Left over on purpose, to show that SetParams replaces the list instead of adding to it.
    text.args = {"stale"};
    TranslatorExtensions::SetParams(&text, PhraseBuilder("Dialog_CollectCoinsAmount", {40}));
    EXPECT_EQ(text.key, "Dialog_CollectCoinsAmount");
    EXPECT_EQ(text.args, std::vector<std::string>{"40"});

    TranslatorExtensions::SetParams(&text, "OK", std::vector<std::string>{});
    EXPECT_EQ(text.key, "OK");
    EXPECT_TRUE(text.args.empty()) << "old arguments do not leak into the next phrase";

    TranslatorExtensions::SetParams(nullptr, PhraseBuilder("OK"));  // no crash
}

}  // namespace
