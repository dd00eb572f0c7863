/*
 * Turns JSON part layouts into a tree of game objects and wires up the components that animate it.
 * Build reads the optional chair and then the figure into one flat list, BuildParts makes an
 * object per entry, and the objects are then looked up by name to receive colliders, pupils and
 * mouth. List order matters, since a part can only hang on a parent made before it. Bad data is
 * logged and skipped, so a figure may come out incomplete, with null entries in the returned
 * Parts.
 */
#include "game/character/BimblyFigure.h"

#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/anim/Animator.h"
#include "engine/core/DataLimits.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/character/BimblyClothes.h"
#include "game/character/BimblyMouth.h"
#include "game/character/BimblyPupils.h"
#include "game/world/WorldObject.h"

namespace {

// Size and position are in pixels until BuildParts and MakeTouchable divide them by the pixels per
// unit; pivot is a fraction of the size, 0.5 being the middle.
struct PartLayout {
    std::string name, parent, sprite;
    glm::vec2 size{0.0f}, pivot{0.5f}, position{0.0f};
    int z = 0;
};

// Pixels of the drawing: far beyond any figure, well inside a float's and an int's range.
constexpr float MAX_PIXELS = 1e5f;
// Ours have about twenty parts.
constexpr std::size_t MAX_PARTS = 256;

bool IsPair(const nlohmann::json& j) { return j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number(); }

// Call only after IsPair has accepted `j`: nlohmann's get<double> throws on a value that is not a
// number. The limit applies to each axis separately, in both directions.
glm::vec2 ReadPair(const nlohmann::json& j, float limit, glm::vec2 fallback) {
    return {engine::ClampToRange(j[0].get<double>(), -limit, limit, fallback.x),
            engine::ClampToRange(j[1].get<double>(), -limit, limit, fallback.y)};
}

/// The part, or nothing with `wrong` naming the field of the wrong type. Absent fields keep their defaults.
std::optional<PartLayout> ReadPart(const nlohmann::json& p, std::string& wrong) {
    // The name is the one required field, as parents and Build find parts by it. The object check
    // comes first because indexing another JSON type by key is an error.
    if (!p.is_object() || !p.contains("name") || !p["name"].is_string()) {
        wrong = "name";
        return std::nullopt;
    }
    // True when the field is there and of its type; a field of another type is noted in `wrong`.
    const auto present = [&](const char* key, bool (*isRight)(const nlohmann::json&)) {
        // An absent field is no fault and leaves `wrong` alone. The test must precede p[key],
        // which is undefined on a const json without that key.
        if (!p.contains(key)) return false;
        if (isRight(p[key])) return true;
        if (wrong.empty()) wrong = key;
        return false;
    };
    // These lambdas must capture nothing, or they would not convert to the plain function pointer
    // that `present` takes.
    const auto isText = [](const nlohmann::json& j) { return j.is_string(); };
    const auto isNumber = [](const nlohmann::json& j) { return j.is_number(); };
    PartLayout part;
    part.name = p["name"].get<std::string>();
    if (present("parent", isText)) part.parent = p["parent"].get<std::string>();
    if (present("sprite", isText)) part.sprite = p["sprite"].get<std::string>();
    // Negative sizes become zero per axis: [-5, 20] is stored as (0, 20).
    if (present("size", IsPair)) part.size = glm::max(ReadPair(p["size"], MAX_PIXELS, part.size), glm::vec2(0.0f));
    if (present("pivot", IsPair)) part.pivot = ReadPair(p["pivot"], 100.0f, part.pivot);
    if (present("position", IsPair)) part.position = ReadPair(p["position"], MAX_PIXELS, part.position);
    if (present("z", isNumber)) part.z = engine::ClampToRange(p["z"].get<double>(), -1000, 1000, 0);
    // One mistyped field rejects the whole part, and `wrong` names the first found. The caller
    // must therefore pass in an empty string for each part.
    if (!wrong.empty()) return std::nullopt;
    return part;
}

// On an unreadable file or one without a parts array the result is empty and `pixelsPerUnit` keeps
// the caller's value; otherwise it is set to at least 1.
std::vector<PartLayout> ReadLayout(engine::Runtime& runtime, const std::string& path, float& pixelsPerUnit) {
    std::vector<PartLayout> parts;
    const std::optional<nlohmann::json> doc = runtime.GetAssets().ReadJson(path);
    if (!doc) return parts;
    if (!doc->is_object() || !doc->contains("parts") || !(*doc)["parts"].is_array()) {
        engine::Log::Warning("figure", path + " is not a figure layout; nothing built");
        return parts;
    }
    const auto ppu = doc->find("pixelsPerUnit");
    pixelsPerUnit = ppu != doc->end() && ppu->is_number() ? engine::ClampToRange(ppu->get<double>(), 0.0f, 1e4f, 100.0f) : 100.0f;
    // The value is used as a divisor later, so zero must not get through; 0.5 also becomes 100.
    if (pixelsPerUnit < 1.0f) pixelsPerUnit = 100.0f;
    for (const nlohmann::json& p : (*doc)["parts"]) {
        // Only accepted parts count towards the limit; malformed ones were never added.
        if (parts.size() == MAX_PARTS) {
            engine::Log::Warning("figure", path + ": more than " + std::to_string(MAX_PARTS) + " parts; the rest are skipped");
            break;
        }
        std::string wrong;
        if (std::optional<PartLayout> part = ReadPart(p, wrong)) parts.push_back(std::move(*part));
        else engine::Log::Warning("figure", path + ": a part whose '" + wrong + "' is missing or of the wrong type is skipped");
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
            // Only parts already made can be found, so a layout must list parents before children.
            // A part whose parent is not found is still built, directly under the root.
            auto it = made.find(part.parent);
            if (it == made.end()) {
                engine::Log::Warning("figure", "part " + part.name + " names a parent that comes later or not at all: " + part.parent);
            } else {
                parent = it->second;
            }
        }
        engine::GameObject& object = parent->CreateChild(part.name);
        // The position is relative to the parent part: 50 pixels at 100 per unit is 0.5 units from
        // the parent's origin.
        object.transform.LocalPosition({part.position / ppu, 0.0f});
        // A part without a sprite still becomes an object, so it can serve as an invisible joint
        // for its children.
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
        // The collider is centred on the drawn rectangle, not on the pivot. With pivot (0.5, 0)
        // and size (2, 4) the centre is (0, 2), half the height above the object's origin.
        const glm::vec2 centre = (glm::vec2(0.5f) - part.pivot) * size;
        // Parts drawn on top stand nearer the camera, so the ray finds them first.
        box.center = {centre, -static_cast<float>(part.z) * 0.01f};
        box.size = {size, 0.1f};
    });
    return &object.AddComponent<WorldObject>();
}

}  // namespace

// Build does not read this table but names the same seven parts itself, so a new touchable part
// needs an entry here, a field in Parts and a call in Build.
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
    // As the figure's parts follow the chair's, they could name a chair part as parent, but not
    // the reverse.
    layout.insert(layout.end(), boy.begin(), boy.end());

    std::map<std::string, engine::GameObject*> made = BuildParts(root, layout, ppu, desc.sortingBase);
    auto find = [&](const char* name) -> engine::GameObject* {
        auto it = made.find(name);
        return it == made.end() ? nullptr : it->second;
    };
    // Gives null when the layout has no such part. The list is searched again because `made` holds
    // only objects, while the collider needs the part's size, pivot and z.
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
    // A plain lookup: the mouth gets no collider or WorldObject of its own.
    result.mouth = find("Mouth");
    BimblyClothes::DressWorn(root);

    // Added before the pupils, which are handed a pointer to it.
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
