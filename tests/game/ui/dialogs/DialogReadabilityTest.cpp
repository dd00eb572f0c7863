/*
 * Measures how well the words on both buttons of a dialog stand out from what is behind them,
 * using the WCAG contrast ratio. The first button's background is painted in the art, so its
 * colour is read from the SVG source; the second one's comes from its Image component. Each colour
 * goes through Linear and Luminance before Contrast compares the two.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>

#include "TestRuntime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/dialogs/DialogBox.h"
#include "game/ui/dialogs/DialogBoxCreator.h"
#include "game/ui/panels/PanelManager.h"

namespace {

// Undoes the sRGB curve for one channel in the range 0 to 1. Very dark values lie on a straight
// line: 0.04 gives 0.04 / 12.92, about 0.003.
double Linear(float c) { return c <= 0.04045f ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
// The weights add up to 1, so white gives 1 and black 0. Alpha is ignored: colours are taken as
// opaque.
double Luminance(glm::vec4 c) { return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b); }
double Contrast(glm::vec4 a, glm::vec4 b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

/// The face colour of the green pill art: the fill of its upper rectangle, where the words sit.
glm::vec4 PillFace() {
    // A file that cannot be opened leaves the text empty, and the pattern check below then reports
    // it.
    std::ifstream in(std::string(BIMBLY_SOURCE_ASSETS) + "/art/ui/button.svg");
    std::stringstream svg;
    svg << in.rdbuf();
    std::smatch m;
    const std::string text = svg.str();
    EXPECT_TRUE(std::regex_search(text, m, std::regex(R"re(<rect x="4" y="4"[^>]*fill="#([0-9A-Fa-f]{6})")re")));
    // Six hex digits become one number and are split by byte: 336699 would give a red of 0x33 =
    // 51, and 51 / 255 = 0.2.
    const unsigned v = static_cast<unsigned>(std::stoul(m[1].str(), nullptr, 16));
    return {((v >> 16) & 255) / 255.0f, ((v >> 8) & 255) / 255.0f, (v & 255) / 255.0f, 1.0f};
}

}  // namespace

// Every word on a two-button dialog reads at 4.5:1 or better against what is behind it.
TEST(DialogReadability, ButtonWordsContrastWithTheirPills) {
    test::TestRuntime t;
    t.Create("PanelManager").AddComponent<PanelManager>();
    engine::GameObject& canvas = t.Create("PanelCanvas");
    canvas.AddComponent<engine::Canvas>();
    engine::RectTransform& rect = canvas.AddComponent<engine::RectTransform>();
    DialogBoxCreator& creator = canvas.AddComponent<DialogBoxCreator>([&](DialogBoxCreator& c) { c.panel = &rect; });
    DialogBox* box = creator.CreateNewDialogBox(PhraseBuilder("Dialog_QuittingGame"), PhraseBuilder("Dialog_LetsPlay"),
                                                PhraseBuilder("Dialog_IWillComeBack"), true, {});
    ASSERT_NE(box, nullptr);
    const struct {
        const char* name;
        engine::Button* button;
        glm::vec4 behind;
    } rows[] = {
        {"first button on the green pill", box->Button1.Get(), PillFace()},
        {"second button on its plain pill", box->Button2.Get(), box->Button2->Host().GetComponent<engine::Image>()->color},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto* words = row.button->Host().GetComponentInChildren<engine::LocalizedText>(true);
        ASSERT_NE(words, nullptr);
        EXPECT_GE(Contrast(words->color, row.behind), 4.5);
    }
}
