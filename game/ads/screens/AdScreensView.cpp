/*
 * Assembles the break card and the rewarded clip out of UI objects, then the component that hands
 * them out. Build makes the two screens first, because the AdScreens host takes references to
 * them. Each screen is a pair of canvases: one with the backdrop, texts and close button, which
 * also carries the screen's component, and a stage above it for the boy. The components get their
 * parts in the AddComponent callbacks; their OnCreate hides panel and stage through those refs, so
 * the refs must be set by the time it runs.
 */
#include "game/ads/screens/AdScreensView.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/screens/AdScreens.h"
#include "game/ads/screens/UiFigure.h"
#include "game/ui/UiBuild.h"

namespace AdScreensView {

namespace {
const glm::vec4 INK{0.24f, 0.18f, 0.3f, 1.0f};
const glm::vec4 CREAM{1.0f, 0.97f, 0.9f, 1.0f};
constexpr int BUBBLES = 8;

// A screen has two canvases, so both need this call: a stage lost with its scene would leave the
// card up without the boy.
void Keep(engine::GameObject& object) { object.GetRuntime().GetScenes().DontDestroyOnLoad(object); }

template <class C>
void OnClick(engine::Button& button, C& target, void (C::*action)()) {
    // The handler keeps a Ref and looks the target up at each click, so a click that comes after
    // the target is gone does nothing.
    engine::Ref<C> ref(&target);
    button.onClick.Subscribe(&target, [ref, action] {
        if (C* c = ref.Get()) (c->*action)();
    });
}

/// A full-screen picture that also catches every touch, so nothing under the screen is tapped.
engine::GameObject& Backdrop(engine::GameObject& canvas, const char* name, const char* picture) {
    engine::GameObject& panel = UiBuild::Fill(canvas, name).Host();
    // Stretched out of proportion if need be: ScreenCover stops the cameras and lower canvases
    // from drawing, so a gap beside the picture would have nothing behind it.
    UiBuild::Picture(panel, {1, 1, 1, 1}, 0.0f, picture).preserveAspect = false;
    return panel;
}

engine::LocalizedText& Phrase(engine::GameObject& parent, const char* key, glm::vec2 anchor, glm::vec2 size, glm::vec2 offset,
                              float fontSize) {
    engine::RectTransform& rect = UiBuild::Element(parent, key, anchor, size, offset);
    return rect.Host().AddComponent<engine::LocalizedText>([&](engine::LocalizedText& t) {
        t.key = key;
        t.fontSize = fontSize;
        t.color = INK;
        t.bold = true;
        t.shrinkToFit = true;
    });
}

/// A cream speech card with a phrase in it.
void Bubble(engine::GameObject& parent, const char* key, glm::vec2 anchor, glm::vec2 size, glm::vec2 offset, float fontSize) {
    engine::RectTransform& card = UiBuild::Element(parent, std::string(key) + "Card", anchor, size, offset);
    UiBuild::Picture(card.Host(), CREAM, 40.0f).outlineWidth = 6.0f;
    // The text box is 48 narrower and 24 shorter than the card: 560 by 130 leaves 512 by 106,
    // centred, so 24 at each side and 12 above and below.
    Phrase(card.Host(), key, {0.5f, 0.5f}, size - glm::vec2(48, 24), {0, 0}, fontSize);
}

struct Stage {
    engine::GameObject& canvas;
    UiFigure::Parts boy;
};

/// The boy's canvas, with his feet at `feet` (a point of the screen, 0..1 both ways).
Stage MakeStage(engine::Scene& scene, const char* name, glm::vec2 feet) {
    engine::GameObject& canvas = UiFigure::StageCanvas(scene, name, STAGE_ORDER);
    // A zero-size element, so the figure's centred root lands exactly on this point. On the 16 by
    // 9 stage, {0.27, 0.1} is 4.32 units from the left and 0.9 from the bottom.
    engine::RectTransform& spot = UiBuild::Element(canvas, "Spot", feet, {0, 0});
    const UiFigure::Parts boy = UiFigure::Build(spot.Host());
    Keep(canvas);
    return {canvas, boy};
}

BreakCard& BuildBreakCard(engine::Scene& scene) {
    engine::GameObject& canvas = UiBuild::Canvas(scene, "BreakCardCanvas", SCREEN_ORDER);
    engine::GameObject& panel = Backdrop(canvas, "BreakCard", "art/ads/break_sky.svg");
    Bubble(panel, "Ad_BreakTitle", {0.5f, 0.5f}, {560, 130}, {260, 100}, 64.0f);
    Bubble(panel, "Ad_BreakStretch", {0.5f, 0.5f}, {560, 110}, {260, -45}, 44.0f);

    engine::RectTransform& badge = UiBuild::Element(panel, "Countdown", {1.0f, 1.0f}, {150, 150}, {-40, -40});
    UiBuild::Picture(badge.Host(), {1.0f, 0.85f, 0.3f, 1.0f}, 75.0f).outlineWidth = 6.0f;
    engine::RectTransform& number = UiBuild::Element(badge.Host(), "Seconds", {0.5f, 0.5f}, {120, 110});
    engine::Text& seconds = UiBuild::Label(number.Host(), "5", 84.0f, INK);
    // Same corner, size and offset as the badge: ShowCountdown shows one or the other, so the
    // button appears where the number was. A change to one needs the same change to the other.
    engine::Button& close = UiBuild::RoundButton(panel, "CloseButton", {1.0f, 1.0f}, 150, {-40, -40}, "art/ui/close.svg");

    const Stage stage = MakeStage(scene, "BreakCardStage", {0.27f, 0.1f});
    engine::AudioSource& speaker = canvas.AddComponent<engine::AudioSource>();
    BreakCard& card = canvas.AddComponent<BreakCard>([&](BreakCard& c) {
        c.panel = &panel;
        c.sortingOrder = SCREEN_ORDER;
        c.stage = &stage.canvas;
        c.countdownText = &seconds;
        c.countdownBadge = &badge.Host();
        c.closeButton = &close.Host();
        c.boy = stage.boy.animator;
        c.speaker = &speaker;
        c.jingle = engine::AudioClip::Load("sounds/ads/break_jingle.wav");
    });
    OnClick(close, card, &BreakCard::Close);
    Keep(canvas);
    return card;
}

RewardedClip& BuildRewardedClip(engine::Scene& scene) {
    engine::GameObject& canvas = UiBuild::Canvas(scene, "RewardedClipCanvas", SCREEN_ORDER);
    engine::GameObject& panel = Backdrop(canvas, "RewardedClip", "art/ads/clip_stage.svg");
    Bubble(panel, "Ad_ClipTitle", {0.5f, 1.0f}, {620, 84}, {0, -135}, 46.0f);
    engine::RectTransform& bar = UiBuild::Element(panel, "Progress", {0.5f, 0.0f}, {640, 40}, {0, 40});
    UiBuild::Picture(bar.Host(), CREAM, 20.0f).outlineWidth = 5.0f;
    engine::RectTransform& fillRect = UiBuild::Fill(bar.Host(), "Fill");
    fillRect.StretchWithMargins(6, 6, 6, 6);
    engine::Image& fill = UiBuild::Picture(fillRect.Host(), {0.45f, 0.8f, 0.35f, 1.0f}, 14.0f);
    fill.type = engine::Image::Type::Filled;
    fill.fillAmount = 0.0f;
    // Small and in the corner: for a grown-up who needs to stop it, not a target for the child.
    engine::Button& close = UiBuild::RoundButton(panel, "CloseButton", {1.0f, 1.0f}, 80, {-30, -100}, "art/ui/close.svg");

    const Stage stage = MakeStage(scene, "RewardedClipStage", {0.5f, 0.18f});
    engine::GameObject& air = UiBuild::Fill(stage.canvas, "Bubbles").Host();
    std::vector<engine::Ref<engine::GameObject>> bubbles;
    // Even bubbles step in from the left (0.1, 0.17, 0.24, 0.31) and odd ones from the right (0.9,
    // 0.83, 0.76, 0.69); the halved index is integer division, so 4 and 5 make a pair at 0.24 and
    // 0.76.
    for (int i = 0; i < BUBBLES; ++i) {
        // Left and right of him, never in front of his face.
        const float side = i % 2 == 0 ? 0.1f + 0.07f * static_cast<float>(i / 2) : 0.9f - 0.07f * static_cast<float>(i / 2);
        const float size = 0.6f + 0.15f * static_cast<float>(i % 3);
        // Anchored to the bottom edge because FloatBubbles sets the height from there, from -0.5
        // up to 9.5.
        engine::RectTransform& bubble = UiBuild::Element(air, "Bubble", {side, 0.0f}, {size, size});
        UiBuild::Picture(bubble.Host(), {1, 1, 1, 1}, 0.0f, "art/ads/bubble.svg").raycastTarget = false;
        bubbles.emplace_back(&bubble.Host());
    }
    engine::AudioSource& speaker = canvas.AddComponent<engine::AudioSource>();
    RewardedClip& clip = canvas.AddComponent<RewardedClip>([&](RewardedClip& c) {
        c.panel = &panel;
        c.sortingOrder = SCREEN_ORDER;
        c.stage = &stage.canvas;
        c.progressFill = &fill;
        c.boy = stage.boy.animator;
        c.speaker = &speaker;
        c.tune = engine::AudioClip::Load("sounds/ads/clip_tune.flac");
        c.bubbles = bubbles;
    });
    OnClick(close, clip, &RewardedClip::Close);
    Keep(canvas);
    return clip;
}
}  // namespace

// A null housePromotion is allowed: HousePromotionReady then says no and ShowHousePromotion runs
// its callback at once.
AdScreens& Build(engine::Scene& scene, InternalAdManager* housePromotion) {
    BreakCard& card = BuildBreakCard(scene);
    RewardedClip& clip = BuildRewardedClip(scene);
    engine::GameObject& host = scene.CreateObject("AdScreens");
    AdScreens& screens = host.AddComponent<AdScreens>([&](AdScreens& s) {
        s.breakCard = &card;
        s.rewardedClip = &clip;
        s.housePromotion = housePromotion;
    });
    Keep(host);
    return screens;
}

}  // namespace AdScreensView
