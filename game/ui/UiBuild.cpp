/*
 * Makes interface elements as child objects with a RectTransform and adds images, text, buttons or
 * sliders to them. Element and Fill create and place the object; Picture, Label and Bar dress an
 * element that already exists; ArtElement and RoundButton do both. The makers hand back the
 * component or object they made, so callers can adjust it further.
 */
#include "game/ui/UiBuild.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace UiBuild {

engine::GameObject& Canvas(engine::Scene& scene, const std::string& name, int sortingOrder) {
    engine::GameObject& canvas = scene.CreateObject(name);
    canvas.AddComponent<engine::Canvas>([&](engine::Canvas& c) {
        c.sortingOrder = sortingOrder;
        // Every panel is laid out within 1280x720: the narrow side sets the scale, so each fits whole.
        c.screenMatchMode = engine::Canvas::ScreenMatchMode::Expand;
    });
    canvas.AddComponent<engine::RectTransform>();
    return canvas;
}

engine::RectTransform& Element(engine::GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 size,
                               glm::vec2 offset) {
    engine::GameObject& child = parent.CreateChild(name);
    return child.AddComponent<engine::RectTransform>([&](engine::RectTransform& r) { r.Place(anchor, size, offset); });
}

engine::RectTransform& Fill(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& child = parent.CreateChild(name);
    return child.AddComponent<engine::RectTransform>([](engine::RectTransform& r) { r.Stretch(); });
}

engine::Image& Picture(engine::GameObject& element, glm::vec4 color, float cornerRadius, const std::string& sprite) {
    return element.AddComponent<engine::Image>([&](engine::Image& image) {
        image.color = color;
        image.cornerRadius = cornerRadius;
        image.sprite = sprite;
        // A plain rectangle has no proportions to keep and must fill its element; only a real
        // picture is fitted.
        image.preserveAspect = !sprite.empty();
    });
}

engine::Image* ArtElement(engine::GameObject& parent, const std::string& name, const std::string& sprite, glm::vec2 anchor, glm::vec2 size,
                          glm::vec2 offset) {
    // Checked before the child is created, so a missing file leaves no empty object behind.
    // Callers must then cope with null.
    if (!parent.GetRuntime().GetAssets().Exists(sprite)) {
        engine::Log::Warning("ui", "picture " + sprite + " is missing; " + name + " of " + parent.Name() + " is left out");
        return nullptr;
    }
    engine::Image& image = Picture(Element(parent, name, anchor, size, offset).Host(), {1.0f, 1.0f, 1.0f, 1.0f}, 0.0f, sprite);
    image.raycastTarget = false;
    return &image;
}

engine::Text& Label(engine::GameObject& element, const std::string& text, float fontSize, glm::vec4 color) {
    return element.AddComponent<engine::Text>([&](engine::Text& t) {
        t.text = text;
        t.fontSize = fontSize;
        t.color = color;
        t.bold = true;
    });
}

engine::Button& RoundButton(engine::GameObject& parent, const std::string& name, glm::vec2 anchor, float diameter, glm::vec2 offset,
                            const std::string& icon) {
    engine::RectTransform& rect = Element(parent, name, anchor, {diameter, diameter}, offset);
    // A corner radius of half the side turns the square into a circle: diameter 100 gives radius
    // 50 and, below, an icon 70 wide.
    engine::Image& face = Picture(rect.Host(), {1.0f, 1.0f, 1.0f, 1.0f}, diameter * 0.5f);  // opaque: nothing behind shows through
    face.outlineWidth = 5.0f;
    face.outlineColor = {0.24f, 0.18f, 0.3f, 1.0f};
    engine::RectTransform& iconRect = Element(rect.Host(), "Icon", {0.5f, 0.5f}, {diameter * 0.7f, diameter * 0.7f});
    Picture(iconRect.Host(), {1.0f, 1.0f, 1.0f, 1.0f}, 0.0f, icon);
    return rect.Host().AddComponent<engine::Button>();
}

engine::Slider& Bar(engine::GameObject& element, glm::vec4 back, glm::vec4 fill) {
    // The element must already have a RectTransform with its height set in sizeDelta. Both corner
    // radii are worked out from the height read here, so a later resize leaves them as they were.
    const float height = element.GetComponent<engine::RectTransform>()->sizeDelta.y;
    // The bar only shows a value: a touch on it goes to what holds it (an activity row's button).
    Picture(element, back, height * 0.5f).raycastTarget = false;
    engine::RectTransform& area = Fill(element, "Fill Area");
    // Replaces the plain stretch from Fill with a rim of 6 units, so the back colour shows round
    // the fill.
    area.StretchWithMargins(6.0f, 6.0f, 6.0f, 6.0f);
    engine::RectTransform& fillRect = Fill(area.Host(), "Fill");
    // The margins take 6 off top and bottom: a bar 40 high leaves a fill 28 high, with radius 14
    // for round ends. A change to the margins must change this 12 too.
    Picture(fillRect.Host(), fill, (height - 12.0f) * 0.5f).raycastTarget = false;
    return element.AddComponent<engine::Slider>([&](engine::Slider& s) {
        s.fillRect = &fillRect;
        s.Interactable(false);
    });
}

}  // namespace UiBuild
