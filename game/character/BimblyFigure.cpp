#include "game/character/BimblyFigure.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/character/BimblyMouth.h"
#include "game/character/BimblyPupils.h"
#include "game/world/WorldObject.h"

namespace {

struct PartLayout {
    std::string name, parent, sprite;
    glm::vec2 size{0.0f}, pivot{0.5f}, position{0.0f};
    int z = 0;
};

std::vector<PartLayout> ReadLayout(engine::Runtime& runtime, const std::string& path, float& pixelsPerUnit) {
    std::vector<PartLayout> parts;
    const auto file = runtime.GetAssets().Resolve(path);
    if (!file) return parts;
    std::ifstream in(*file);
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("parts") || !doc["parts"].is_array()) {
        engine::Log::Warning("figure", path + " is not a figure layout; nothing built");
        return parts;
    }
    pixelsPerUnit = doc.value("pixelsPerUnit", 100.0f);
    if (pixelsPerUnit <= 0.0f) pixelsPerUnit = 100.0f;
    auto pair = [](const nlohmann::json& j, const char* key, glm::vec2 fallback) {
        if (!j.contains(key) || !j[key].is_array() || j[key].size() != 2) return fallback;
        return glm::vec2(j[key][0].get<float>(), j[key][1].get<float>());
    };
    for (const nlohmann::json& p : doc["parts"]) {
        if (!p.is_object() || !p.contains("name") || !p["name"].is_string()) {
            engine::Log::Warning("figure", path + ": a part without a name is skipped");
            continue;
        }
        PartLayout part;
        part.name = p["name"].get<std::string>();
        part.parent = p.value("parent", std::string());
        part.sprite = p.value("sprite", std::string());
        part.size = pair(p, "size", part.size);
        part.pivot = pair(p, "pivot", part.pivot);
        part.position = pair(p, "position", part.position);
        part.z = p.value("z", 0);
        parts.push_back(std::move(part));
    }
    return parts;
}

/// Makes the parts under `root`; returns them by name.
std::map<std::string, engine::GameObject*> BuildParts(engine::GameObject& root, const std::vector<PartLayout>& layout,
                                                      float ppu, int sortingBase) {
    std::map<std::string, engine::GameObject*> made;
    std::map<std::string, const PartLayout*> layoutOf;
    for (const PartLayout& part : layout) {
        engine::GameObject* parent = &root;
        if (!part.parent.empty()) {
            auto it = made.find(part.parent);
            if (it == made.end()) {
                engine::Log::Warning("figure", "part " + part.name + " names a parent that comes later or not at all: " + part.parent);
            } else {
                parent = it->second;
            }
        }
        engine::GameObject& object = parent->CreateChild(part.name);
        object.transform.LocalPosition({part.position / ppu, 0.0f});
        if (!part.sprite.empty()) {
            object.AddComponent<engine::SpriteRenderer>([&](engine::SpriteRenderer& s) {
                s.sprite = part.sprite;
                s.size = part.size / ppu;
                s.pivot = part.pivot;
                s.pixelsPerUnit = ppu;
                s.sortingOrder = sortingBase + part.z;
            });
        }
        made[part.name] = &object;
        layoutOf[part.name] = &part;
    }
    return made;
}

WorldObject* MakeTouchable(engine::GameObject& object, const PartLayout& part, float ppu) {
    object.AddComponent<engine::BoxCollider>([&](engine::BoxCollider& box) {
        const glm::vec2 size = part.size / ppu;
        const glm::vec2 centre = (glm::vec2(0.5f) - part.pivot) * size;
        // Parts drawn on top stand nearer the camera, so the ray finds them first.
        box.center = {centre, -static_cast<float>(part.z) * 0.01f};
        box.size = {size, 0.1f};
    });
    return &object.AddComponent<WorldObject>();
}

}  // namespace

const std::vector<BimblyFigure::Touchable>& BimblyFigure::TouchableParts() {
    static const std::vector<Touchable> parts = {
        {"Head", "Head"},         {"Body", "Chest"},        {"ArmLeft", "LeftHand"}, {"ArmRight", "RightHand"},
        {"LegLeft", "LeftLeg"},   {"LegRight", "RightLeg"}, {"Chair", "Chair"},
    };
    return parts;
}

BimblyFigure::Parts BimblyFigure::Build(engine::GameObject& parent, const Desc& desc) {
    engine::Runtime& runtime = parent.GetRuntime();
    Parts result;
    engine::GameObject& root = parent.CreateChild("Bimbly");
    result.root = &root;

    float ppu = 100.0f;
    std::vector<PartLayout> layout;
    if (!desc.chair.empty()) {
        // The chair first: it stands behind the boy and the animator finds it as "Chair".
        float chairPpu = 100.0f;
        std::vector<PartLayout> chair = ReadLayout(runtime, desc.chair, chairPpu);
        for (PartLayout& p : chair) p.position *= ppu / chairPpu, p.size *= ppu / chairPpu;
        layout.insert(layout.end(), chair.begin(), chair.end());
    }
    std::vector<PartLayout> boy = ReadLayout(runtime, desc.figure, ppu);
    layout.insert(layout.end(), boy.begin(), boy.end());

    std::map<std::string, engine::GameObject*> made = BuildParts(root, layout, ppu, desc.sortingBase);
    auto find = [&](const char* name) -> engine::GameObject* {
        auto it = made.find(name);
        return it == made.end() ? nullptr : it->second;
    };
    auto touchable = [&](const char* name) -> WorldObject* {
        engine::GameObject* object = find(name);
        if (!object) return nullptr;
        for (const PartLayout& p : layout)
            if (p.name == name) return MakeTouchable(*object, p, ppu);
        return nullptr;
    };
    result.head = touchable("Head");
    result.body = touchable("Body");
    result.leftArm = touchable("ArmLeft");
    result.rightArm = touchable("ArmRight");
    result.leftLeg = touchable("LegLeft");
    result.rightLeg = touchable("LegRight");
    result.chair = touchable("Chair");
    result.mouth = find("Mouth");

    engine::Animator& animator =
        root.AddComponent<engine::Animator>([&](engine::Animator& a) { a.controllerPath = desc.controller; });
    result.animator = &animator;
    root.AddComponent<BimblyPupils>([&](BimblyPupils& p) {
        p.animator = &animator;
        p.left = find("PupilLeft");
        p.right = find("PupilRight");
    });
    root.AddComponent<BimblyMouth>([&](BimblyMouth& m) {
        m.bone = find("Mouth");
        m.open = find("MouthOpen");
        m.closed = find("MouthClosed");
    });
    return result;
}
