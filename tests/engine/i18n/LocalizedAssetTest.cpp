/*
 * Checks which recording engine::LocalizedAsset picks for a base path and an ending, using a
 * temporary asset directory that holds one English and one French file. It asks through a runtime
 * started in each language in turn, then through a bare Assets object.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "TempDir.h"
#include "TestRuntime.h"
#include "engine/core/Assets.h"
#include "engine/i18n/LocalizedAsset.h"

namespace {

// Recordings in English and French only; the phrase tables need not exist for the choice.
TEST(LocalizedAsset, TakesTheLanguagesOwnRecordingElseTheEnglishOne) {
    const test::TempDir dir("localized-asset");
    std::filesystem::create_directories(dir / "sounds");
    for (const char* file : {"sounds/hi_en.wav", "sounds/hi_fr.wav"}) std::ofstream(dir / file) << "RIFF";
    engine::RuntimeOptions options = test::TestRuntime::DefaultOptions();
    options.assetDir = dir.Path();
    struct Case {
        const char* language;
        const char* recording;
    };
    for (const Case& c : {Case{"fr", "sounds/hi_fr.wav"}, Case{"en", "sounds/hi_en.wav"}, Case{"es", "sounds/hi_en.wav"}}) {
        SCOPED_TRACE(c.language);
        // A new runtime for each row, so the language of one row cannot carry into the next.
        test::TestRuntime t({.headless = true, .lang = c.language}, options);
        EXPECT_EQ(engine::LocalizedAsset(t.runtime.GetAssets(), "sounds/hi", ".wav"), c.recording);
    }
    const engine::Assets assets(dir.Path());
    EXPECT_EQ(engine::LocalizedAsset(assets, "sounds/hi", ".wav"), "sounds/hi_en.wav") << "no phrase table installed";
}

}  // namespace
