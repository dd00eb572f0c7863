/*
 * Builds the game-over dialog as a tree of UI objects and wires its buttons. The root carries the
 * dialog component and the tune, while its child panel holds everything visible and is what gets
 * switched on and off. Build creates the parts first, then hands them to the dialog, and
 * subscribes the buttons last because their handlers need it. Build and Assets share the path
 * constants, so a changed picture or tune is also preloaded.
 */
#include "game/minigames/common/GameOverDialogView.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "game/minigames/common/GameOverDialogBox.h"
#include "game/ui/UiBuild.h"

namespace GameOverDialogView {

namespace {
constexpr glm::vec4 OVER_INK{0.29f, 0.18f, 0.15f, 1.0f};
// The alpha of 0.55 leaves the finished game visible behind the card.
constexpr glm::vec4 OVER_DIM{0.10f, 0.12f, 0.28f, 0.55f};
constexpr glm::vec4 OVER_SUN{1.0f, 0.72f, 0.19f, 1.0f};
constexpr glm::vec4 OVER_CREAM{1.0f, 0.97f, 0.91f, 1.0f};
constexpr glm::vec4 AGAIN_GREEN{0.45f, 0.84f, 0.45f, 1.0f};
constexpr glm::vec4 HOME_BLUE{0.55f, 0.8f, 0.98f, 1.0f};
constexpr glm::vec2 OVER_CARD{820.0f, 560.0f};
constexpr float OVER_BUTTON = 170.0f;
constexpr const char* CHEER = "art/minigames/game_over.svg";
constexpr const char* AGAIN = "art/minigames/restart.svg";
constexpr const char* HOME = "art/ui/home.svg";
constexpr const char* TUNE = "sounds/minigames/game_over.wav";

engine::LocalizedText& OverWords(engine::GameObject& element, const char* key, float size) {
    return element.AddComponent<engine::LocalizedText>([&](engine::LocalizedText& t) {
        t.key = key;
        t.fontSize = size;
        t.bold = true;
        t.color = OVER_INK;
        t.shrinkToFit = true;
        // Words take no touches, so a tap on them reaches what lies beneath.
        t.raycastTarget = false;
    });
}

/// A big round picture button with its word under it.
engine::Button& BigButton(engine::GameObject& card, const char* name, const char* icon, const char* word, glm::vec4 colour, float x) {
    engine::RectTransform& rect = UiBuild::Element(card, name, {0.5f, 0.0f}, {OVER_BUTTON, OVER_BUTTON}, {x, 80.0f});
    // A corner radius of half the side, 85 of 170, makes the square a circle.
    engine::Image& face = UiBuild::Picture(rect.Host(), colour, OVER_BUTTON * 0.5f);
    face.outlineWidth = 6.0f;
    face.outlineColor = OVER_INK;
    UiBuild::ArtElement(rect.Host(), "Icon", icon, {0.5f, 0.5f}, {OVER_BUTTON * 0.66f, OVER_BUTTON * 0.66f});
    // The two buttons stand 300 apart, at -150 and 150, so labels 240 wide leave a gap of 60
    // between them. A wider label would eat into that gap.
    engine::RectTransform& label = UiBuild::Element(rect.Host(), "Word", {0.5f, 0.0f}, {240.0f, 56.0f}, {0.0f, -62.0f});
    OverWords(label.Host(), word, 38.0f);
    return rect.Host().AddComponent<engine::Button>();
}
}  // namespace

GameOverDialogBox& Build(engine::GameObject& parent) {
    engine::RectTransform& root = UiBuild::Fill(parent, "GameOverDialogBox");
    engine::RectTransform& panel = UiBuild::Fill(root.Host(), "Panel");
    // The backdrop catches every touch: the game behind is over.
    engine::Image& backdrop = UiBuild::Picture(panel.Host(), OVER_DIM);
    engine::RectTransform& card = UiBuild::Element(panel.Host(), "Card", {0.5f, 0.5f}, OVER_CARD, {0.0f, 10.0f});
    engine::Image& frame = UiBuild::Picture(card.Host(), OVER_SUN, 48.0f);
    frame.outlineWidth = 5.0f;
    frame.outlineColor = OVER_INK;
    // 36 less in each direction, 784 by 524, leaves a sunny rim 18 wide around the cream.
    engine::RectTransform& inner = UiBuild::Element(card.Host(), "Inner", {0.5f, 0.5f}, OVER_CARD - glm::vec2(36.0f, 36.0f));
    UiBuild::Picture(inner.Host(), OVER_CREAM, 34.0f).raycastTarget = false;
    UiBuild::ArtElement(card.Host(), "Cheer", CHEER, {0.5f, 1.0f}, {300.0f, 190.0f}, {0.0f, -30.0f});
    engine::RectTransform& text = UiBuild::Element(card.Host(), "Message", {0.5f, 1.0f}, {OVER_CARD.x - 100.0f, 80.0f}, {0.0f, -225.0f});
    engine::LocalizedText& message = OverWords(text.Host(), "MiniGames_GameOver", 52.0f);
    // Stands in for the score until OpenPanel sets the real one.
    message.args = {"0"};

    engine::Button& again = BigButton(card.Host(), "RestartButton", AGAIN, "MiniGames_Again", AGAIN_GREEN, -150.0f);
    engine::Button& home = BigButton(card.Host(), "ExitButton", HOME, "MiniGames_Home", HOME_BLUE, 150.0f);
    engine::AudioSource& tune = root.Host().AddComponent<engine::AudioSource>([](engine::AudioSource& a) {
        // The tune waits for OpenPanel to play it instead of sounding as the scene loads.
        a.PlayOnAwake(false);
        a.Clip(engine::AudioClip::Load(TUNE));
    });

    // Closed before the panel sees it, so it does not count as opened.
    panel.Host().SetActive(false);
    // Panel and image have to be filled before SetPanel reads them to make the panel control, so
    // all four references are set in the initializer.
    GameOverDialogBox& dialog = root.Host().AddComponent<GameOverDialogBox>([&](GameOverDialogBox& d) {
        d.Panel = &panel.Host();
        d.image = &backdrop;
        d.message = &message;
        d.tune = &tune;
    });
    // The handlers hold a reference they can test, so a click after the dialog is gone does
    // nothing.
    const engine::Ref<GameOverDialogBox> ref(&dialog);
    again.onClick.Subscribe(&dialog, [ref] {
        if (GameOverDialogBox* d = ref.Get()) d->OnRestartClick();
    });
    home.onClick.Subscribe(&dialog, [ref] {
        if (GameOverDialogBox* d = ref.Get()) d->OnExitClick();
    });
    return dialog;
}

const std::vector<std::string>& Assets() {
    // Built on the first call and kept, so the returned reference stays valid for later callers.
    static const std::vector<std::string> assets = {CHEER, AGAIN, HOME, TUNE, "art/ui/coin.svg"};
    return assets;
}

}  // namespace GameOverDialogView
