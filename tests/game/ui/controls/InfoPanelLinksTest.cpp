/*
 * Writes one variant of the links file per row, builds an InfoPanel on a bare canvas and compares
 * the FAQ address it ends up with. Only a well-formed object with a usable string replaces the
 * built-in address; a missing file, broken JSON, a wrong type or an unfit string leaves it in
 * place.
 */
#include <gtest/gtest.h>

#include <string>

#include "TempDir.h"
#include "TestRuntime.h"
#include "engine/ui/Canvas.h"
#include "game/ui/controls/InfoPanel.h"

namespace {

TEST(InfoPanelLinks, EachDamagedAddressFallsBackToTheBuiltInOne) {
    struct Case {
        const char* what;
        std::string links;  // empty: no file
        std::string faq;
    };
    const std::string builtIn = InfoPanel::DEFAULT_FAQ;
    const Case cases[] = {
        {"a good file", R"({"faqUrl": "https://example.org/faq"})", "https://example.org/faq"},
        {"no file", "", builtIn},
        {"truncated", R"({"faqUrl": "https://exa)", builtIn},
        {"not an object", R"(["https://example.org/faq"])", builtIn},
        {"a number", R"({"faqUrl": 7})", builtIn},
        {"a list", R"({"faqUrl": ["https://example.org/faq"]})", builtIn},
        {"null", R"({"faqUrl": null})", builtIn},
        {"empty", R"({"faqUrl": ""})", builtIn},
        {"a line break", R"({"faqUrl": "https://example.org/\n[error] forged"})", builtIn},
        {"huge", R"({"faqUrl": "https://example.org/)" + std::string(100000, 'a') + "\"}", builtIn},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        // Each row has its own folder, so a row without a file cannot pick up the one written by
        // the row before.
        test::TempDir folder("links");
        if (!row.links.empty()) folder.Write(InfoPanel::LINKS_FILE, row.links);
        engine::RuntimeOptions options = test::TestRuntime::DefaultOptions();
        // The folder takes the place of the game's assets, which is where the panel looks for its
        // links file.
        options.assetDir = folder.Path();
        test::TestRuntime t({.headless = true}, options);
        engine::GameObject& canvas = t.Create("SharedLayer");
        canvas.AddComponent<engine::Canvas>();
        engine::GameObject& body = canvas.CreateChild("InfoBody");
        auto& info = canvas.AddComponent<InfoPanel>([&](InfoPanel& p) { p.Panel = &body; });
        // No frame is stepped first: the addresses are settled by the time AddComponent returns.
        EXPECT_EQ(info.faqUrl, row.faq);
        // No row gives a privacy address, so the built-in one must remain even when the FAQ
        // address was replaced.
        EXPECT_EQ(info.privacyPolicyUrl, InfoPanel::DEFAULT_PRIVACY);
    }
}

}  // namespace
