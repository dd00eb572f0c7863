/*
 * Builds the loading panel's whole widget tree in code under the given root: sky, hills, twinkling
 * stars, title and progress bar. Child and Rect create and lay out each element, and MakeBar joins
 * track, fill and handle under one Slider. Build sets the look and hands back the slider and the
 * animator; nothing here moves the bar, so progress has to come from whoever holds the returned
 * parts.
 */
#include "game/ui/LoadingPanelView.h"

#include <array>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace {

constexpr glm::vec4 SKY{0.60f, 0.85f, 1.0f, 1.0f};
constexpr glm::vec4 INK{0.29f, 0.18f, 0.15f, 1.0f};
constexpr glm::vec4 SUN{1.0f, 0.72f, 0.19f, 1.0f};
constexpr glm::vec4 CREAM{1.0f, 0.97f, 0.91f, 1.0f};
constexpr glm::vec2 BAR_SIZE{760.0f, 76.0f};

engine::GameObject& Child(engine::GameObject& parent, const char* name) { return parent.OwnerScene().CreateObject(name, &parent); }

// Finds the RectTransform or adds it on first use, so it can be called again on the same object to
// set a pivot or take a pointer without adding a second one.
engine::RectTransform& Rect(engine::GameObject& obj) {
    if (auto* rect = obj.GetComponent<engine::RectTransform>()) return *rect;
    return obj.AddComponent<engine::RectTransform>();
}

// Pictures only: touches fall on the backdrop, which keeps them from the scene behind.
engine::Image& Picture(engine::GameObject& obj, const char* sprite) {
    return obj.AddComponent<engine::Image>([&](engine::Image& image) {
        image.sprite = sprite;
        image.preserveAspect = true;
        image.raycastTarget = false;
    });
}

void Twinkle(engine::GameObject& parent, const char* name, const char* sprite, glm::vec2 anchor, float size, float delay) {
    engine::GameObject& star = Child(parent, name);
    Rect(star).Place(anchor, {size, size}, {0.0f, 0.0f});
    Rect(star).pivot = glm::vec2(0.5f);
    Picture(star, sprite);
    // Minus one loops with Yoyo swing the scale back and forth without end. The six stars pass
    // different delays, which keeps them from pulsing in step.
    engine::Tween::Scale(star.transform, 0.8f, 0.9f).SetEase(engine::Ease::InOutSine).SetDelay(delay).SetLoops(-1, engine::LoopType::Yoyo);
}

engine::Slider& MakeBar(engine::GameObject& parent) {
    engine::GameObject& bar = Child(parent, "Bar");
    Rect(bar).Place({0.5f, 0.5f}, BAR_SIZE, {0.0f, -110.0f});

    engine::GameObject& track = Child(bar, "Track");
    Rect(track).Stretch();
    track.AddComponent<engine::Image>([](engine::Image& image) {
        image.color = CREAM;
        // Half the height rounds the ends fully: 76 * 0.5 = 38.
        image.cornerRadius = BAR_SIZE.y * 0.5f;
        image.outlineWidth = 5.0f;
        image.outlineColor = INK;
        image.raycastTarget = false;
    });

    engine::GameObject& fillArea = Child(bar, "FillArea");
    Rect(fillArea).StretchWithMargins(10.0f, 10.0f, 10.0f, 10.0f);
    engine::GameObject& fill = Child(fillArea, "Fill");
    Rect(fill).Stretch();
    fill.AddComponent<engine::Image>([](engine::Image& image) {
        image.color = SUN;
        // The 20 is FillArea's margin of 10 taken twice: 76 - 20 = 56 high, so a radius of 28
        // keeps the ends round. Change the margin and this number together.
        image.cornerRadius = (BAR_SIZE.y - 20.0f) * 0.5f;
        image.raycastTarget = false;
    });

    engine::GameObject& handleArea = Child(bar, "HandleArea");
    // Shortens the star's run by 28 at each end, to 704 of the bar's 760 units.
    Rect(handleArea).StretchWithMargins(28.0f, 0.0f, 28.0f, 0.0f);
    engine::GameObject& handle = Child(handleArea, "Handle");
    Rect(handle).sizeDelta = glm::vec2(112.0f, 112.0f);
    Picture(handle, "art/ui/star.svg");

    // Added last because it needs the fill and handle rects, which have to exist by now.
    return bar.AddComponent<engine::Slider>([&](engine::Slider& slider) {
        slider.fillRect = &Rect(fill);
        slider.handleRect = &Rect(handle);
        slider.hitPadding = 0.0f;
    });
}

}  // namespace

LoadingPanelView::Parts LoadingPanelView::Build(engine::GameObject& panelRoot) {
    Rect(panelRoot).Stretch();

    engine::GameObject& background = Child(panelRoot, "Background");
    Rect(background).Stretch();
    // The one image of the panel that leaves raycastTarget at its default; turning it off would
    // let touches through.
    background.AddComponent<engine::Image>([](engine::Image& image) { image.color = SKY; });

    // Two soft hills along the bottom, so the screen feels like the outdoors, not a void.
    struct Hill {
        const char* name;
        glm::vec2 size, offset;
        glm::vec4 color;
    };
    // With the pivot on the bottom edge, the negative offset sinks each hill below the screen: 560
    // - 430 leaves 130 units of the back one showing, 560 - 465 leaves 95 of the front one.
    static constexpr std::array<Hill, 2> HILLS{{{"HillBack", {1000.0f, 560.0f}, {-330.0f, -430.0f}, {0.62f, 0.86f, 0.56f, 1.0f}},
                                                {"HillFront", {1100.0f, 560.0f}, {420.0f, -465.0f}, {0.50f, 0.79f, 0.47f, 1.0f}}}};
    for (const Hill& h : HILLS) {
        engine::GameObject& hill = Child(panelRoot, h.name);
        Rect(hill).Place({0.5f, 0.0f}, h.size, h.offset);
        Rect(hill).pivot = {0.5f, 0.0f};
        hill.AddComponent<engine::Image>([&](engine::Image& image) {
            image.color = h.color;
            image.cornerRadius = h.size.y * 0.5f;
            image.raycastTarget = false;
        });
    }

    struct Star {
        const char* name;
        const char* sprite;
        glm::vec2 anchor;
        float size, delay;
    };
    // Anchors are fractions of the panel, so the stars keep their places at any screen shape,
    // while their sizes are fixed units.
    static constexpr std::array<Star, 6> STARS{{{"Star1", "art/ui/star.svg", {0.12f, 0.78f}, 90.0f, 0.0f},
                                                {"Star2", "art/ui/sparkle.svg", {0.27f, 0.90f}, 60.0f, 0.3f},
                                                {"Star3", "art/ui/star.svg", {0.86f, 0.82f}, 110.0f, 0.6f},
                                                {"Star4", "art/ui/sparkle.svg", {0.72f, 0.93f}, 54.0f, 0.15f},
                                                {"Star5", "art/ui/sparkle.svg", {0.10f, 0.22f}, 70.0f, 0.45f},
                                                {"Star6", "art/ui/star.svg", {0.90f, 0.20f}, 80.0f, 0.75f}}};
    for (const Star& s : STARS) Twinkle(panelRoot, s.name, s.sprite, s.anchor, s.size, s.delay);

    engine::GameObject& title = Child(panelRoot, "Title");
    Rect(title).Place({0.5f, 0.5f}, {900.0f, 140.0f}, {0.0f, 40.0f});
    title.AddComponent<engine::LocalizedText>([](engine::LocalizedText& text) {
        // A key for the text lookup, not the words shown.
        text.key = "Loading";
        text.fontSize = 84.0f;
        text.bold = true;
        text.color = glm::vec4(1.0f);
        text.outlineWidth = 5.0f;
        text.outlineColor = INK;
        text.shadow = true;
        text.raycastTarget = false;
    });

    engine::Slider& slider = MakeBar(panelRoot);
    engine::Animator& animator = panelRoot.AddComponent<engine::Animator>([](engine::Animator& a) { a.controllerPath = "anim/panel.json"; });
    // Both pointers refer to components owned by the panel's objects, so they are good only as
    // long as the panel lives, and the caller must not delete them.
    return Parts{&slider, &animator};
}
