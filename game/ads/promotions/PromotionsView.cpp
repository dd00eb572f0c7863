/*
 * Builds the interface of the house promotion and of the more-apps row, and wires the buttons to
 * their components. BuildHousePromotion returns the InternalAdManager whose promoData
 * BuildMoreApps then reads, so the promotion is built and loaded first. Both use FramedPicture and
 * Phrase for their content and the OnClick template for their buttons. The same gate is passed on
 * to the manager and to the link on each page.
 */
#include "game/ads/promotions/PromotionsView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/ads/promotions/InternalAdManager.h"
#include "game/ads/promotions/MoreAppsPanel.h"
#include "game/ui/UiBuild.h"
#include "game/ui/gate/ParentalGate.h"

namespace PromotionsView {

namespace {
const glm::vec4 INK{0.24f, 0.18f, 0.3f, 1.0f};
const glm::vec4 CREAM{1.0f, 0.97f, 0.9f, 1.0f};
const glm::vec4 DIM{0.1f, 0.08f, 0.2f, 0.55f};
constexpr glm::vec2 CENTRE{0.5f, 0.5f};
constexpr glm::vec2 PICTURE{720, 432};
/// One page of the more-apps row: a smaller picture with its line under it.
constexpr glm::vec2 PAGE{720, 480};
constexpr glm::vec2 PAGE_PICTURE{620, 372};

template <class C, class M>
void OnClick(engine::Button& button, C& target, M action) {
    // The handler keeps an engine::Ref rather than the bare reference and does nothing when Get()
    // returns null.
    engine::Ref<C> ref(&target);
    button.onClick.Subscribe(&target, [ref, action] {
        if (C* c = ref.Get()) (c->*action)();
    });
}

engine::LocalizedText& Phrase(engine::GameObject& parent, const std::string& key, glm::vec2 anchor, glm::vec2 size, glm::vec2 offset,
                              float fontSize) {
    engine::RectTransform& rect = UiBuild::Element(parent, "Line", anchor, size, offset);
    return rect.Host().AddComponent<engine::LocalizedText>([&](engine::LocalizedText& t) {
        t.key = key;
        t.fontSize = fontSize;
        t.color = INK;
        t.bold = true;
        t.shrinkToFit = true;
    });
}

/// A white frame holding a picture; a tap on the frame is a tap on the picture.
struct Framed {
    engine::GameObject& frame;
    engine::Image& picture;
};

Framed FramedPicture(engine::GameObject& parent, const char* name, glm::vec2 anchor, glm::vec2 size, glm::vec2 offset,
                     const std::string& sprite) {
    engine::RectTransform& frame = UiBuild::Element(parent, name, anchor, size, offset);
    UiBuild::Picture(frame.Host(), {1, 1, 1, 1}, 48.0f).outlineWidth = 6.0f;
    engine::RectTransform& inner = UiBuild::Fill(frame.Host(), "Picture");
    // The margin of 8 on each side shows the frame as a white border, so the picture is 16 smaller
    // than `size` both ways.
    inner.StretchWithMargins(8, 8, 8, 8);
    return {frame.Host(), UiBuild::Picture(inner.Host(), {1, 1, 1, 1}, 0.0f, sprite)};
}
}  // namespace

InternalAdManager& BuildHousePromotion(engine::Scene& scene, ParentalGate* gate) {
    engine::GameObject& canvas = UiBuild::Canvas(scene, "HousePromotionCanvas", SORTING_ORDER);
    engine::GameObject& panel = UiBuild::Fill(canvas, "HousePromotion").Host();
    UiBuild::Picture(panel, DIM);
    engine::RectTransform& card = UiBuild::Element(panel, "Card", CENTRE, {860, 640});
    UiBuild::Picture(card.Host(), CREAM, 56.0f).outlineWidth = 6.0f;
    // The 16 makes up for the frame's margins: a frame of 736 by 448 leaves exactly PICTURE, 720
    // by 432, for the image. The sprite stays empty until Show picks one.
    const Framed picture = FramedPicture(card.Host(), "PromoPicture", {0.5f, 1.0f}, PICTURE + glm::vec2(16), {0, -40}, "");
    engine::LocalizedText& line = Phrase(card.Host(), "", {0.5f, 0.0f}, {700, 90}, {0, 50}, 56.0f);
    // Hidden until a promotion with a titleKey is shown; InternalAdManager::Show switches it on.
    line.Host().SetActive(false);
    engine::Button& open = picture.frame.AddComponent<engine::Button>();
    engine::Button& close = UiBuild::RoundButton(card.Host(), "CloseButton", {1.0f, 1.0f}, 120, {10, 10}, "art/ui/close.svg");
    // The references are set in the initializer because the manager's OnCreate already uses
    // panelObject to hide the panel.
    InternalAdManager& manager = canvas.AddComponent<InternalAdManager>([&](InternalAdManager& m) {
        m.panelObject = &panel;
        m.panelImage = &picture.picture;
        m.caption = &line;
        m.gate = gate;
    });
    OnClick(open, manager, &InternalAdManager::OnClick);
    OnClick(close, manager, &InternalAdManager::OnClose);
    // The manager sits on the canvas, so keeping the canvas across scene loads keeps the panel,
    // the loaded list and any waiting callback together.
    scene.GetRuntime().GetScenes().DontDestroyOnLoad(canvas);
    return manager;
}

namespace {
void Page(engine::GameObject& content, int index, const PromoData& promotion, ParentalGate* gate) {
    // Pages stand side by side, one PAGE width apart: index 0 starts at x 0, index 2 at 1440.
    engine::RectTransform& page = UiBuild::Element(content, "Page" + std::to_string(index), {0.0f, 0.5f}, PAGE,
                                                   {PAGE.x * static_cast<float>(index), 0});
    engine::GameObject& button = FramedPicture(page.Host(), "App", {0.5f, 1.0f}, PAGE_PICTURE, {0, 0}, promotion.panelSprite).frame;
    if (!promotion.titleKey.empty()) Phrase(page.Host(), promotion.titleKey, {0.5f, 0.0f}, {680, 80}, {0, 10}, 48.0f);
    // The link goes on the frame, the same object that gets the button below. The promotion's
    // picture doubles as its icon, which MoreAppsPanel::ChangeIcons puts on the opening button.
    GoToMarketUrl& link = button.AddComponent<GoToMarketUrl>([&](GoToMarketUrl& g) {
        g.type = PromotionType::MoreApps;
        g.promoId.googleMarketId = promotion.marketUrl;
        g.promoId.icon = promotion.panelSprite;
        g.gate = gate;
    });
    OnClick(button.AddComponent<engine::Button>(), link, &GoToMarketUrl::OnClickHandle);
}
}  // namespace

MoreAppsPanel& BuildMoreApps(engine::GameObject& panelCanvas, const InternalAdManager& promotions, ParentalGate* gate,
                             engine::Image* buttonIcon) {
    engine::RectTransform& root = UiBuild::Fill(panelCanvas, "MoreAppsPanel");
    engine::Image& backdrop = UiBuild::Picture(root.Host(), DIM);
    engine::RectTransform& card = UiBuild::Element(root.Host(), "Card", CENTRE, {1080, 680});
    UiBuild::Picture(card.Host(), CREAM, 56.0f).outlineWidth = 6.0f;
    // Closed before the panel sees it, so it does not count as opened.
    card.Host().SetActive(false);
    backdrop.Enabled(false);

    Phrase(card.Host(), "MoreApps_Title", {0.5f, 1.0f}, {700, 70}, {0, -50}, 52.0f);
    // The list is read once, here. Promotions loaded into the manager later do not add pages to a
    // row already built.
    const int pages = static_cast<int>(promotions.promoData.size());
    // Nothing to offer: the button that would open an empty row is not shown.
    if (pages == 0 && buttonIcon)
        if (engine::Transform* button = buttonIcon->HostTransform().Parent()) button->Owner().SetActive(false);
    // The view is exactly one page wide and clips its content, so one page shows at a time when
    // the row is at rest.
    engine::RectTransform& view = UiBuild::Element(card.Host(), "Row", CENTRE, PAGE, {0, -40});
    // The content is as wide as all its pages: three give 2160. Its pivot is set to the left edge,
    // from which the page offsets are measured.
    engine::RectTransform& content = UiBuild::Element(view.Host(), "Content", {0.0f, 0.5f}, {PAGE.x * static_cast<float>(pages), PAGE.y});
    content.pivot = {0.0f, 0.5f};
    view.Host().AddComponent<engine::ScrollRect>([&](engine::ScrollRect& s) {
        s.content = &content;
        s.vertical = false;
        s.clip = true;
    });
    ScrollRectSnap& snap = view.Host().AddComponent<ScrollRectSnap>([&](ScrollRectSnap& s) {
        // The snap is given the same page count that sizes the content; if the two differed, its
        // stops would not fall on the pages.
        s.screens = pages;
        s.wrapAround = true;
    });
    // The pages go under the root that will carry MoreAppsPanel, because its OnStart finds the
    // store buttons by searching its own children.
    for (int i = 0; i < pages; ++i) Page(content.Host(), i, promotions.promoData[static_cast<std::size_t>(i)], gate);

    // The component sits on the root and not on the card, which is switched off while closed. The
    // icon on the opening button can therefore keep changing when the row is not open.
    MoreAppsPanel& panel = root.Host().AddComponent<MoreAppsPanel>([&](MoreAppsPanel& p) {
        p.Panel = &card.Host();
        p.image = &backdrop;
        p.moreAppsImage = buttonIcon;
        p.scrollSnap = &snap;
    });
    engine::Button& prev = UiBuild::RoundButton(card.Host(), "PrevButton", {0.0f, 0.5f}, 110, {80, -30}, "art/ui/back.svg");
    engine::Button& next = UiBuild::RoundButton(card.Host(), "NextButton", {1.0f, 0.5f}, 110, {-80, -30}, "art/ui/back.svg");
    // The back arrow is mirrored to point forward, so one picture serves both buttons.
    next.Host().transform.LocalScale({-1.0f, 1.0f, 1.0f});
    // With a single page there is nowhere to go, so both arrows are hidden.
    prev.Host().SetActive(pages > 1);
    next.Host().SetActive(pages > 1);
    OnClick(prev, panel, &MoreAppsPanel::OnPrev);
    OnClick(next, panel, &MoreAppsPanel::OnNext);
    engine::Button& close = UiBuild::RoundButton(card.Host(), "CloseButton", {1.0f, 1.0f}, 110, {-20, -20}, "art/ui/close.svg");
    // Closing goes through the panel, not straight to the card, so that the panel control made in
    // SetPanel handles it.
    OnClick(close, panel, &MoreAppsPanel::ClosePanel);
    return panel;
}

}  // namespace PromotionsView
