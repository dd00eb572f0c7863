/*
 * Builds a jointed figure out of a JSON list of named parts, as a tree of UI objects under one
 * root with an Animator on it. Read checks and limits the file's values, so Build can use the
 * numbers as they come. Build then makes the parts in repeated passes, each under its parent, and
 * gives each part with a sprite a child for the picture. A file that can't be read still gives a
 * root and an Animator, only without the file's parts.
 */
#include "game/ads/screens/UiFigure.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/DataLimits.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace UiFigure {

namespace {

struct Part {
    std::string name, parent, sprite;
    glm::vec2 size{0.0f}, pivot{0.5f}, position{0.0f};
    int z = 0;
};

// Far beyond any figure of ours, well inside a float's range.
constexpr float MAX_PIXELS = 1e5f;
// Read stops here, which also bounds the work in Build, where waiting parts search the layout
// again on each pass.
constexpr std::size_t MAX_PARTS = 256;

// Anything but an array of exactly two numbers gives the whole fallback, not half of it. A good
// pair is limited number by number: with a limit of 100000, [250000, 40] becomes {100000, 40}.
glm::vec2 Pair(const nlohmann::json& p, const char* key, float limit, glm::vec2 fallback) {
    const auto it = p.find(key);
    if (it == p.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) return fallback;
    return {engine::ClampToRange((*it)[0].get<double>(), -limit, limit, fallback.x),
            engine::ClampToRange((*it)[1].get<double>(), -limit, limit, fallback.y)};
}

// A missing or non-string value reads as empty, and empty has a meaning for each key: no name
// skips the part, no parent hangs it from the root, no sprite gives it no picture.
std::string Text(const nlohmann::json& p, const char* key) {
    const auto it = p.find(key);
    return it != p.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// `ppu` is written only once the file proves to be a layout, so the caller must set it beforehand.
std::vector<Part> Read(const engine::Runtime& runtime, const std::string& path, float& ppu) {
    std::vector<Part> parts;
    const std::optional<nlohmann::json> doc = runtime.GetAssets().ReadJson(path);
    if (!doc || !doc->is_object() || !doc->contains("parts") || !(*doc)["parts"].is_array()) {
        engine::Log::Warning("figure", path + " is not a figure layout; the boy is left out");
        return parts;
    }
    const auto scale = doc->find("pixelsPerUnit");
    // Kept at 1 or more because Build divides by it.
    ppu = scale != doc->end() && scale->is_number() ? engine::ClampToRange(scale->get<double>(), 1.0f, 1e4f, 100.0f) : 100.0f;
    int skipped = 0;
    for (const nlohmann::json& p : (*doc)["parts"]) {
        if (parts.size() == MAX_PARTS) break;
        if (!p.is_object() || Text(p, "name").empty()) {
            ++skipped;
            continue;
        }
        Part part{Text(p, "name"), Text(p, "parent"), Text(p, "sprite")};
        part.size = glm::max(Pair(p, "size", MAX_PIXELS, part.size), glm::vec2(0.0f));
        part.pivot = Pair(p, "pivot", 100.0f, part.pivot);
        part.position = Pair(p, "position", MAX_PIXELS, part.position);
        const auto z = p.find("z");
        if (z != p.end() && z->is_number()) part.z = engine::ClampToRange(z->get<double>(), -1000, 1000, 0);
        parts.push_back(std::move(part));
    }
    if (skipped > 0) engine::Log::Warning("figure", path + ": " + std::to_string(skipped) + " part(s) without a name left out");
    return parts;
}

engine::RectTransform& Element(engine::GameObject& object, glm::vec2 anchor, glm::vec2 size, glm::vec2 pivot) {
    return object.AddComponent<engine::RectTransform>([&](engine::RectTransform& r) {
        // With both anchors on one point, sizeDelta is the size itself, not a difference from the
        // parent's.
        r.anchorMin = r.anchorMax = anchor;
        r.pivot = pivot;
        r.sizeDelta = size;
    });
}

}  // namespace

engine::GameObject& StageCanvas(engine::Scene& scene, const std::string& name, int sortingOrder) {
    engine::GameObject& canvas = scene.CreateObject(name);
    canvas.AddComponent<engine::Canvas>([&](engine::Canvas& c) {
        c.sortingOrder = sortingOrder;
        c.referenceResolution = {16.0f, 9.0f};
    });
    canvas.AddComponent<engine::RectTransform>();
    return canvas;
}

Parts Build(engine::GameObject& parent, const std::string& figure, const std::string& controller) {
    engine::GameObject& root = parent.CreateChild("Bimbly");
    Element(root, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.5f, 0.5f});
    float ppu = 100.0f;
    std::vector<Part> layout = Read(parent.GetRuntime(), figure, ppu);
    // Children are made in depth order, so each parent's own picture can sit among them.
    std::stable_sort(layout.begin(), layout.end(), [](const Part& a, const Part& b) { return a.z < b.z; });

    std::map<std::string, engine::GameObject*> made;
    std::map<std::string, glm::vec2> pivotOf{{"", {0.5f, 0.5f}}};
    std::map<std::string, int> zOf;
    // Parents come before their children in the file; sorting by depth may reorder them, so
    // each part is made once its parent is there.
    std::vector<const Part*> waiting;
    // These point into `layout`, which must not be sorted or resized from here on.
    for (const Part& p : layout) waiting.push_back(&p);
    bool progress = true;
    // A pass that makes nothing ends the loop. Two parts that name each other as parent would
    // otherwise wait for ever; they stay in `waiting` and are counted in the warning.
    while (!waiting.empty() && progress) {
        progress = false;
        for (auto it = waiting.begin(); it != waiting.end();) {
            const Part& part = **it;
            // A parent name that no part bears counts as no parent, so the part hangs from the
            // root instead of waiting for something that can't come.
            const bool top = part.parent.empty() ||
                             std::none_of(layout.begin(), layout.end(), [&](const Part& q) { return q.name == part.parent; });
            const auto found = made.find(part.parent);
            engine::GameObject* holder = top ? &root : (found != made.end() ? found->second : nullptr);
            if (!holder) {
                ++it;
                continue;
            }
            engine::GameObject& object = holder->CreateChild(part.name);
            // A child is anchored at its parent's pivot, so its position is the offset from that
            // joint to its own: at 100 pixels per unit, 150 pixels is 1.5 units.
            Element(object, top ? glm::vec2(0.5f) : pivotOf[part.parent], part.size / ppu, part.pivot);
            object.transform.LocalPosition({part.position / ppu, 0.0f});
            if (!part.sprite.empty()) {
                engine::GameObject& picture = object.CreateChild("Picture");
                picture.AddComponent<engine::RectTransform>([](engine::RectTransform& r) { r.Stretch(); });
                picture.AddComponent<engine::Image>([&](engine::Image& i) {
                    i.sprite = part.sprite;
                    // The stage lies over the screen's canvas, so a picture that took touches
                    // could block the close button.
                    i.raycastTarget = false;
                });
            }
            made[part.name] = &object;
            pivotOf[part.name] = part.pivot;
            zOf[part.name] = part.z;
            it = waiting.erase(it);
            progress = true;
        }
    }
    if (!waiting.empty())
        engine::Log::Warning("figure", figure + ": " + std::to_string(waiting.size()) + " part(s) hang from no part and are left out");
    // Each picture goes after the children drawn behind its part (its siblings are in depth order).
    for (const auto& [name, object] : made) {
        engine::GameObject* picture = object->FindChild("Picture");
        if (!picture) continue;
        int behind = 0;
        for (const engine::Transform* child : object->transform.Children()) {
            const auto z = zOf.find(child->Owner().Name());
            if (z != zOf.end() && z->second < zOf[name]) ++behind;
        }
        picture->transform.SetSiblingIndex(behind);
    }
    if (auto open = made.find("MouthOpen"); open != made.end()) open->second->SetActive(false);
    // His clips also move the chair he sits on in the room; here he stands, and an empty
    // chair takes those channels.
    if (!made.count("Chair")) Element(root.CreateChild("Chair"), {0.5f, 0.5f}, {0.0f, 0.0f}, {0.5f, 0.5f});
    // Added last, when the objects its clips move are in place.
    engine::Animator& animator = root.AddComponent<engine::Animator>([&](engine::Animator& a) { a.controllerPath = controller; });
    return {&root, &animator};
}

}  // namespace UiFigure
