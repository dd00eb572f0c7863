/*
 * Builds the claim dialog's tree of objects in code and connects it to ClaimBonusDialogBox. The
 * root holds the dialog component, and below it a panel carries the backdrop and the card with its
 * picture, message and two buttons. The pieces come first, then the component that receives
 * references to them, and last the clicks, which need the finished component. The dialog itself
 * later fills in the score, shows or hides the video button and moves the claim button.
 */
#include "game/economy/bonuses/ClaimBonusView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/bonuses/BonusCheer.h"
#include "game/economy/bonuses/ClaimBonusDialogBox.h"
#include "game/ui/UiBuild.h"

namespace ClaimBonusView {

namespace {
constexpr glm::vec4 INK{0.29f, 0.18f, 0.15f, 1.0f};
constexpr glm::vec4 DIM{0.10f, 0.12f, 0.28f, 0.55f};
constexpr glm::vec4 SUN{1.0f, 0.72f, 0.19f, 1.0f};
constexpr glm::vec4 CREAM{1.0f, 0.97f, 0.91f, 1.0f};
constexpr glm::vec4 ORANGE{1.0f, 0.65f, 0.24f, 1.0f};
constexpr glm::vec2 CARD{860.0f, 540.0f};
constexpr glm::vec2 BUTTON{350.0f, 130.0f};

template <class M>
void OnClick(engine::Button& button, ClaimBonusDialogBox& claim, M action) {
    // The handler goes through a Ref and tests it at each click, so it does nothing when the Ref
    // no longer yields a dialog.
    engine::Ref<ClaimBonusDialogBox> ref(&claim);
    button.onClick.Subscribe(&claim, [ref, action] {
        if (ClaimBonusDialogBox* c = ref.Get()) (c->*action)();
    });
}

// Makes a button with an icon on the left and a label beside it. `second` picks the look: an
// orange shape with a drawn outline, or the cream-tinted button picture.
engine::Button& MakeButton(engine::GameObject& card, const char* name, const char* phrase, const char* icon, float x, bool second) {
    engine::RectTransform& rect = UiBuild::Element(card, name, {0.5f, 0.0f}, BUTTON, {x, 44.0f});
    engine::Image& back = second ? UiBuild::Picture(rect.Host(), ORANGE, BUTTON.y * 0.5f) : UiBuild::Picture(rect.Host(), CREAM, 0.0f, "art/ui/button.svg");
    if (second) {
        back.outlineWidth = 4.0f;
        back.outlineColor = INK;
    }
    engine::RectTransform& iconRect = UiBuild::Element(rect.Host(), "Icon", {0.0f, 0.5f}, {92.0f, 92.0f}, {20.0f, 2.0f});
    // Icon and label ignore touches, so a press on either lands on the button's own background.
    UiBuild::Picture(iconRect.Host(), {1, 1, 1, 1}, 0.0f, icon).raycastTarget = false;
    // The label is 350 - 140 = 210 wide and sits 50 right of the middle, which leaves the left
    // side to the 92-wide icon.
    engine::RectTransform& label = UiBuild::Element(rect.Host(), "Text", {0.5f, 0.5f}, {BUTTON.x - 140.0f, BUTTON.y - 24.0f}, {50.0f, 0.0f});
    label.Host().AddComponent<engine::LocalizedText>([&](engine::LocalizedText& t) {
        t.key = phrase;
        t.fontSize = 42.0f;
        t.bold = true;
        t.color = INK;
        t.shrinkToFit = true;
        t.wrap = true;
        t.raycastTarget = false;
    });
    return rect.Host().AddComponent<engine::Button>();
}

void Sparkle(engine::GameObject& card, const char* name, glm::vec2 at, float size) {
    // Positions count from the middle of the card's top edge, so a negative y moves the sparkle
    // down into the card.
    engine::RectTransform& rect = UiBuild::Element(card, name, {0.5f, 1.0f}, {size, size}, at);
    UiBuild::Picture(rect.Host(), {1, 1, 1, 1}, 0.0f, "art/ui/sparkle.svg").raycastTarget = false;
}
}  // namespace

ClaimBonusDialogBox& Build(engine::GameObject& dialogs) {
    // The component goes on this root and not on the panel: the root stays active while the panel
    // is switched off, so the dialog can still hear that the home scene has loaded and open
    // itself.
    engine::RectTransform& root = UiBuild::Fill(dialogs, "ClaimBonusDialogBox");
    engine::RectTransform& panel = UiBuild::Fill(root.Host(), "Panel");
    // The backdrop catches every touch, so nothing behind the claim can be pressed.
    UiBuild::Picture(panel.Host(), DIM);
    engine::RectTransform& card = UiBuild::Element(panel.Host(), "Card", {0.5f, 0.5f}, CARD, {0.0f, -10.0f});
    engine::Image& frame = UiBuild::Picture(card.Host(), SUN, 48.0f);
    frame.outlineWidth = 5.0f;
    frame.outlineColor = INK;
    // 36 smaller than the card both ways, so an 18-wide band of the frame's colour shows on every
    // side.
    engine::RectTransform& inner = UiBuild::Element(card.Host(), "Inner", {0.5f, 0.5f}, CARD - glm::vec2(36.0f, 36.0f));
    UiBuild::Picture(inner.Host(), CREAM, 34.0f).raycastTarget = false;

    engine::RectTransform& coins = UiBuild::Element(card.Host(), "Coins", {0.5f, 1.0f}, {230.0f, 180.0f}, {0.0f, -30.0f});
    engine::Image& pile = UiBuild::Picture(coins.Host(), {1, 1, 1, 1}, 0.0f, BonusCheer::COINS_PICTURE);
    pile.preserveAspect = true;
    pile.raycastTarget = false;
    Sparkle(card.Host(), "SparkleLeft", {-190.0f, -70.0f}, 70.0f);
    Sparkle(card.Host(), "SparkleRight", {185.0f, -50.0f}, 56.0f);
    Sparkle(card.Host(), "SparkleSmall", {240.0f, -150.0f}, 38.0f);

    // Starts 190 above the card's bottom edge against 44 for the buttons; with buttons 130 high, a
    // gap of 16 remains.
    engine::RectTransform& text = UiBuild::Element(card.Host(), "Message", {0.5f, 0.0f}, {CARD.x - 112.0f, 130.0f}, {0.0f, 190.0f});
    engine::LocalizedText& message = text.Host().AddComponent<engine::LocalizedText>([](engine::LocalizedText& t) {
        t.key = "ClaimBonus_Message";
        // Holds the place of the score until the dialog opens. The dialog then sets the real
        // number with the key given here, so the phrase must keep its one parameter.
        t.args = {"0"};
        t.fontSize = 50.0f;
        t.bold = true;
        t.color = INK;
        t.shrinkToFit = true;
        t.wrap = true;
        t.raycastTarget = false;
    });
    // Half of a button's width plus a gap of 40: (350 + 40) / 2 = 195. Centres at -195 and 195 put
    // the inner edges at -20 and 20.
    constexpr float apart = (BUTTON.x + 40.0f) * 0.5f;
    engine::Button& claimButton = MakeButton(card.Host(), "ClaimButton", "Claim", "art/ui/coin.svg", -apart, false);
    engine::Button& watchButton = MakeButton(card.Host(), "WatchButton", "WatchVideo", "art/ui/video.svg", apart, true);

    // Relies on the picture added to the panel above; without it this would dereference null.
    engine::Image& backdrop = *panel.Host().GetComponent<engine::Image>();
    // Closed before the panel sees it, so it does not count as opened.
    panel.Host().SetActive(false);
    ClaimBonusDialogBox& claim = root.Host().AddComponent<ClaimBonusDialogBox>([&](ClaimBonusDialogBox& c) {
        c.Panel = &panel.Host();
        c.image = &backdrop;
        c.message = &message;
        c.watchButton = &watchButton.Host();
        c.claimButton = claimButton.Host().GetComponent<engine::RectTransform>();
        // The place the claim button returns to when videos are offered; without them the dialog
        // moves it to 0, the middle.
        c.claimButtonBesideX = -apart;
    });
    OnClick(claimButton, claim, &ClaimBonusDialogBox::OnClaimClicked);
    OnClick(watchButton, claim, &ClaimBonusDialogBox::OnWatchClicked);
    return claim;
}

}  // namespace ClaimBonusView
