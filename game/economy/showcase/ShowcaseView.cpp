/*
 * Builds the two parts of the item showcase in code: the column of collection slots at the left
 * edge and the card at the bottom with arrows, preview, name and action button. Small helpers make
 * the repeated pieces, and each builder then adds one panel component that receives references to
 * the parts it controls. Both parts are built out of sight, the column by switching it off and the
 * card by moving it down. Positions on the card are derived from a few shared sizes, so changing
 * one of those shifts the neighbouring pieces as well.
 */
#include "game/economy/showcase/ShowcaseView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/showcase/ButtonWobble.h"
#include "game/economy/showcase/VirtualItemShowcase.h"
#include "game/economy/showcase/VirtualItemSlot.h"
#include "game/economy/unlocks/PurchaseWatchVideo.h"
#include "game/economy/showcase/VirutalIAPPanel.h"
#include "game/ui/UiBuild.h"

namespace ShowcaseView {

namespace {
// Folder for the bare file names given to Art and ArtPicture; pictures from elsewhere are passed
// to UiBuild with their full path.
constexpr const char* ART = "art/ui/showcase/";
// Side of a square slot. With SLOT_GAP it gives the step of 120 from one slot to the next, used
// both to place the slots and to size the column.
constexpr float SLOT = 110.0f;
constexpr float SLOT_GAP = 10.0f;
/// The slot column starts below the home button.
constexpr float SLOTS_TOP = 228.0f;
constexpr glm::vec2 CARD{820, 270};
constexpr glm::vec2 PICTURE{200, 200};
// Side of an arrow button. The preview and the text block are both placed from it, so a larger
// arrow narrows the text.
constexpr float ARROW = 120.0f;
const glm::vec4 WHITE{1, 1, 1, 1};
const glm::vec4 INK{0.24f, 0.18f, 0.3f, 1.0f};

std::string Art(const char* file) { return std::string(ART) + file; }

// Connects a click to a member function through a weak reference: the target is looked up on each
// click and skipped when it no longer exists.
template <class C, class M>
void OnClick(engine::Button& button, C& target, M action) {
    engine::Ref<C> ref(&target);
    button.onClick.Subscribe(&target, [ref, action] {
        if (C* c = ref.Get()) (c->*action)();
    });
}

// For backgrounds that must fill their element: with the aspect ratio not preserved, the art is
// stretched to the element's size.
engine::Image& ArtPicture(engine::GameObject& element, const char* file) {
    engine::Image& picture = UiBuild::Picture(element, WHITE, 0.0f, Art(file));
    picture.preserveAspect = false;
    return picture;
}

engine::LocalizedText& Phrase(engine::GameObject& element, const char* key, float size, glm::vec4 color) {
    return element.AddComponent<engine::LocalizedText>([&](engine::LocalizedText& t) {
        t.key = key;
        t.fontSize = size;
        t.color = color;
        t.bold = true;
        t.shrinkToFit = true;
    });
}

// Builds slot `i`, counted from 0, hanging from the column's top: y is 0, -120, -240 and so on.
// The root carries the button and the behaviour, while glow, face and icon are separate children,
// so the glow can be switched without touching the rest.
VirtualItemSlot& Slot(engine::GameObject& column, int i) {
    const float y = -static_cast<float>(i) * (SLOT + SLOT_GAP);
    engine::RectTransform& rect = UiBuild::Element(column, "Slot" + std::to_string(i + 1), {0.5f, 1.0f}, {SLOT, SLOT}, {0, y});
    // At 1.3 times the slot, 143 against 110, the glow stands out 16.5 on every side. It is made
    // before the face so that it lies behind it.
    engine::RectTransform& glow = UiBuild::Element(rect.Host(), "Highlight", {0.5f, 0.5f}, {SLOT * 1.3f, SLOT * 1.3f});
    ArtPicture(glow.Host(), "slot_glow.svg");
    engine::RectTransform& face = UiBuild::Element(rect.Host(), "Face", {0.5f, 0.5f}, {SLOT, SLOT});
    ArtPicture(face.Host(), "slot.svg");
    engine::RectTransform& iconRect = UiBuild::Element(rect.Host(), "Icon", {0.5f, 0.5f}, {SLOT * 0.74f, SLOT * 0.74f});
    // The slot's own art is only a starting picture; `image` lets the behaviour replace it with a
    // collection's icon.
    engine::Image& icon = UiBuild::Picture(iconRect.Host(), WHITE, 0.0f, Art("slot.svg"));
    engine::Button& button = rect.Host().AddComponent<engine::Button>();
    VirtualItemSlot& slot = rect.Host().AddComponent<VirtualItemSlot>([&](VirtualItemSlot& s) {
        s.image = &icon;
        s.highlightImage = &glow.Host();
    });
    OnClick(button, slot, &VirtualItemSlot::OnClickHandle);
    glow.Host().SetActive(false);
    // Slots start off, so one without a collection leaves no empty frame on the screen.
    rect.Host().SetActive(false);
    return slot;
}

/// A button with a plain label (digits with a picture at their left) and a phrase label, one
/// shown at a time.
engine::Button& LabelledButton(engine::GameObject& parent, const char* name, glm::vec2 anchor, glm::vec2 size, glm::vec2 offset,
                               const char* face, const char* badge) {
    engine::RectTransform& rect = UiBuild::Element(parent, name, anchor, size, offset);
    ArtPicture(rect.Host(), face);
    // The label's parts scale with the button's height. For a button of 280 by 100 the badge is 72
    // and the inset 20, so the digits get 280 - 72 - 40 = 168, from 92 to 260, and the badge fills
    // 20 to 92. A button must be wider than 1.12 times its height, or no room is left for digits.
    const float badgeSize = size.y * 0.72f;
    const float inset = size.y * 0.2f;
    engine::RectTransform& digits =
        UiBuild::Element(rect.Host(), "Digits", {1.0f, 0.5f}, {size.x - badgeSize - 2.0f * inset, size.y * 0.8f}, {-inset, 0});
    engine::Text& text = UiBuild::Label(digits.Host(), "", size.y * 0.56f, WHITE);
    text.outlineWidth = 3.0f;
    text.outlineColor = INK;
    text.shrinkToFit = true;
    text.alignment = engine::TextAnchor::MiddleLeft;
    // A child of the digits, placed just left of them, so switching the plain label off takes the
    // picture with it.
    engine::RectTransform& picture = UiBuild::Element(digits.Host(), "Badge", {0.0f, 0.5f}, {badgeSize, badgeSize}, {-badgeSize, 0});
    UiBuild::Picture(picture.Host(), WHITE, 0.0f, badge);
    engine::RectTransform& phrase = UiBuild::Element(rect.Host(), "Phrase", {0.5f, 0.5f}, {size.x - 24, size.y * 0.8f});
    // The key is a starting value; the phrase label is off until the showcase writes on the
    // button.
    engine::LocalizedText& words = Phrase(phrase.Host(), "Select", size.y * 0.46f, WHITE);
    words.outlineWidth = 3.0f;
    words.outlineColor = INK;
    phrase.Host().SetActive(false);
    return rect.Host().AddComponent<engine::Button>();
}

// The group comes along with the button so that the showcase can change the arrow's opacity as a
// whole.
struct Arrow {
    engine::Button& button;
    engine::CanvasGroup& group;
};

// `side` is the horizontal anchor, 0 for the left edge and 1 for the right. It also picks the sign
// of the 18 unit margin, so both arrows are moved inwards.
Arrow MakeArrow(engine::GameObject& card, const char* name, float side, const char* art) {
    engine::RectTransform& rect =
        UiBuild::Element(card, name, {side, 0.5f}, {ARROW, ARROW}, {side < 0.5f ? 18.0f : -18.0f, 0});
    ArtPicture(rect.Host(), art);
    engine::CanvasGroup& group = rect.Host().AddComponent<engine::CanvasGroup>();
    return {rect.Host().AddComponent<engine::Button>(), group};
}
}  // namespace

VirutalIAPPanel& BuildSlotBar(engine::GameObject& canvas) {
    engine::RectTransform& root = UiBuild::Fill(canvas, "VirutalIAPPanel");
    // The column is 20 wider than a slot, which puts the slots 14 + 10 = 24 from the screen's
    // edge. The glow reaches 16.5 further out and so still ends 7.5 inside the screen.
    engine::RectTransform& column =
        UiBuild::Element(root.Host(), "Slots", {0.0f, 1.0f}, {SLOT + 20, SLOTS * (SLOT + SLOT_GAP)}, {14, -SLOTS_TOP});
    for (int i = 0; i < SLOTS; ++i) Slot(column.Host(), i);
    // Closed before the panel sees it, so it does not count as opened.
    column.Host().SetActive(false);
    return root.Host().AddComponent<VirutalIAPPanel>([&](VirutalIAPPanel& bar) {
        // The component sits on the root and switches only the column, so it stays on an active
        // object while the bar is closed.
        bar.Panel = &column.Host();
        // Part of the play, not an overlay: it neither pauses the scene's sound nor takes the back key.
        bar.moveForward = false;
        bar.affectsSceneAudio = false;
    });
}

VirtualItemShowcase& BuildShowcase(engine::GameObject& canvas) {
    engine::RectTransform& root = UiBuild::Fill(canvas, "VirtualItemShowcase");
    engine::RectTransform& card = UiBuild::Element(root.Host(), "Panel", {0.5f, 0.0f}, CARD, {0, 10});
    ArtPicture(card.Host(), "card.svg");
    // Covers the card and everything on it, so the whole showcase can be faded through one value.
    engine::CanvasGroup& whole = card.Host().AddComponent<engine::CanvasGroup>();

    const Arrow prev = MakeArrow(card.Host(), "PrevButton", 0.0f, "arrow_left.svg");
    const Arrow next = MakeArrow(card.Host(), "NextButton", 1.0f, "arrow_right.svg");

    engine::RectTransform& frame = UiBuild::Element(card.Host(), "Preview", {0.0f, 0.5f}, PICTURE, {ARROW + 40, 0});
    ArtPicture(frame.Host(), "frame.svg");
    engine::RectTransform& pictureRect = UiBuild::Element(frame.Host(), "Picture", {0.5f, 0.5f}, PICTURE * 0.78f);
    engine::Image& preview = UiBuild::Picture(pictureRect.Host(), WHITE, 0.0f, Art("frame.svg"));
    // Hangs on the preview's top edge and stands 20 above it. The badge is given as a full path
    // because LabelledButton adds the art folder only to the face.
    engine::Button& locked = LabelledButton(frame.Host(), "LockedButton", {0.5f, 1.0f}, {130, 76}, {0, 20}, "lock_badge.svg", "art/ui/showcase/lock.svg");

    // The text block starts after the arrow, the preview and a gap: 120 + 40 + 200 + 30 = 390. Its
    // width is what remains before the right arrow: 820 - 390 - 120 - 30 = 280, so it ends at 670,
    // and the arrow begins at 682.
    const float right = ARROW + 40 + PICTURE.x + 30;
    const float width = CARD.x - right - ARROW - 30;
    engine::RectTransform& nameRect = UiBuild::Element(card.Host(), "ItemName", {0.0f, 1.0f}, {width, 80}, {right, -30});
    engine::LocalizedText& name = Phrase(nameRect.Host(), "Empty", 44.0f, INK);
    engine::RectTransform& shareRect = UiBuild::Element(card.Host(), "FoodValue", {0.0f, 1.0f}, {width, 40}, {right, -108});
    engine::Text& share = UiBuild::Label(shareRect.Host(), "", 30.0f, INK);
    engine::Button& buy =
        LabelledButton(card.Host(), "ActionButton", {0.0f, 0.0f}, {width, 100}, {right, 30}, "action.svg", "art/ui/coin.svg");
    ButtonWobble& wobble = buy.Host().AddComponent<ButtonWobble>();
    // The wobble runs for as long as it is enabled, so it starts disabled and the showcase turns
    // it on when wanted.
    wobble.Enabled(false);
    // The food for a video: a film badge on the picture's corner, hidden until it applies.
    engine::Button& video = UiBuild::RoundButton(frame.Host(), "WatchVideo", {1.0f, 0.0f}, 84, {34, -6}, "art/ui/video.svg");
    // On the frame, which stays on: the offer listens to the ads while its button is hidden.
    PurchaseWatchVideo& offer = frame.Host().AddComponent<PurchaseWatchVideo>([&](PurchaseWatchVideo& o) { o.button = &video.Host(); });
    offer.Hide();
    // Bound to the offer, not to the showcase, with the same check as OnClick that the target
    // still exists.
    const engine::Ref<PurchaseWatchVideo> offerRef(&offer);
    video.onClick.Subscribe(&offer, [offerRef] {
        if (PurchaseWatchVideo* o = offerRef.Get()) o->OnClick();
    });

    // Added last, once every part it refers to exists. The Arrow structs are local, but their
    // members are references, so the addresses taken here are those of the components themselves.
    VirtualItemShowcase& showcase = root.Host().AddComponent<VirtualItemShowcase>([&](VirtualItemShowcase& s) {
        s.Panel = &card;
        s.canvasGroup = &whole;
        s.prevBtn = &prev.button;
        s.nextBtn = &next.button;
        s.prevBtnCanvasGroup = &prev.group;
        s.nextBtncanvasGroup = &next.group;
        s.itemPreview = &preview;
        s.LockedBtn = &locked;
        s.itemName = &name;
        s.foodVal = &share;
        s.buyBtn = &buy;
        s.playWobbleEffect = &wobble;
        s.watchVideo = &offer;
        // As with the slot bar, the card is part of the play and must not act as an overlay.
        s.moveForward = false;
        s.affectsSceneAudio = false;
    });
    OnClick(prev.button, showcase, &VirtualItemShowcase::ShowPreviousVariation);
    OnClick(next.button, showcase, &VirtualItemShowcase::ShowNextVariation);
    OnClick(buy, showcase, &VirtualItemShowcase::OnActionBtnClicked);
    // Made shown, as the panel expects; out of sight at once until a scene fills it.
    showcase.ClosePanel();
    // Stops a tween still moving the card, which would otherwise overwrite the position set next.
    engine::Tween::KillTweensOf(card.Host().transform);
    // Puts the card down by twice its height, -2 * 270 = -540, so it does not flash up before it
    // is first opened.
    card.Host().transform.LocalPosition({0.0f, -2.0f * CARD.y, 0.0f});
    return showcase;
}

}  // namespace ShowcaseView
