#include "game/character/BimblyClothes.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/WalletStore.h"

namespace BimblyClothes {

namespace {
/// A hat's picture is taller than his head's, for the crown of the hat above it.
constexpr float HAT_HEIGHT = 300.0f / 210.0f;

struct LayerPlace {
    const char* part;  // path from "Bimbly"
    const char* suffix;  // of the picture's name
    int above;  // sorting orders above the part
    float mirror;  // the right arm's sleeve is the left one turned over
    float height;  // of the layer over the part's
};

std::vector<LayerPlace> PlacesOf(Slot slot) {
    if (slot == Slot::Hat) return {{"Body/Head", "", 9, 1.0f, HAT_HEIGHT}};
    return {{"Body", "", 1, 1.0f, 1.0f}, {"Body/ArmLeft", "_sleeve", 1, 1.0f, 1.0f}, {"Body/ArmRight", "_sleeve", 1, -1.0f, 1.0f}};
}

engine::GameObject* Layer(engine::GameObject& root, const Garment& garment, const LayerPlace& place) {
    engine::GameObject* part = root.FindChild(place.part);
    const engine::SpriteRenderer* look = part ? part->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!look) {
        engine::Log::Warning("figure", std::string("no ") + place.part + " to dress in " + garment.id);
        return nullptr;
    }
    // Made once: the wardrobe finds the layers of what he wears already there.
    if (engine::GameObject* made = part->FindChild(garment.id)) return made;
    engine::GameObject& layer = part->CreateChild(garment.id);
    layer.transform.LocalScale({place.mirror, 1.0f, 1.0f});
    layer.AddComponent<engine::SpriteRenderer>([&](engine::SpriteRenderer& s) {
        s.sprite = Art(garment, place.suffix);
        s.size = {look->size.x, look->size.y * place.height};
        // The part's picture sits at the layer's foot. A mirrored layer turns over around its
        // pivot, so it takes the pivot's mirror image to land on the part.
        const float pivotX = place.mirror < 0.0f ? 1.0f - look->pivot.x : look->pivot.x;
        s.pivot = {pivotX, look->pivot.y / place.height};
        s.pixelsPerUnit = look->pixelsPerUnit;
        s.sortingOrder = look->sortingOrder + place.above;
    });
    layer.SetActive(false);
    return &layer;
}
}  // namespace

const std::vector<Garment>& All() {
    static const std::vector<Garment> garments = {
        {"StarShirt", Slot::Shirt, ""},          {"StripedShirt", Slot::Shirt, "striped_shirt"},
        {"DinoShirt", Slot::Shirt, "dino_shirt"}, {"HeroShirt", Slot::Shirt, "hero_shirt"},
        {"NoHat", Slot::Hat, ""},                {"Cap", Slot::Hat, "cap"},
        {"Beanie", Slot::Hat, "beanie"},         {"Crown", Slot::Hat, "crown"},
    };
    return garments;
}

const char* GroupOf(Slot slot) { return slot == Slot::Hat ? "Hats" : "Shirts"; }

std::string Art(const Garment& garment, const char* part) {
    const std::string name = *garment.art ? garment.art : (garment.slot == Slot::Hat ? "no_hat" : "star_shirt");
    return "art/clothes/" + name + part + ".svg";
}

std::vector<engine::Ref<engine::GameObject>> AddLayers(engine::GameObject& root, const Garment& garment) {
    std::vector<engine::Ref<engine::GameObject>> layers;
    if (!*garment.art) return layers;
    for (const LayerPlace& place : PlacesOf(garment.slot))
        if (engine::GameObject* layer = Layer(root, garment, place)) layers.emplace_back(layer);
    return layers;
}

const Garment* Worn(engine::Runtime& runtime, Slot slot) {
    const engine::WalletStore& wallet = engine::WalletStore::For(runtime);
    const std::optional<nlohmann::json> chosen = wallet.PlayerData(GroupOf(slot));
    if (!chosen || !chosen->is_string()) return nullptr;
    for (const Garment& garment : All())
        if (garment.slot == slot && garment.id == chosen->get<std::string>() && wallet.ItemCount(garment.id) > 0) return &garment;
    return nullptr;
}

void DressWorn(engine::GameObject& root) {
    for (const Slot slot : {Slot::Shirt, Slot::Hat})
        if (const Garment* garment = Worn(root.GetRuntime(), slot))
            for (const engine::Ref<engine::GameObject>& layer : AddLayers(root, *garment))
                if (engine::GameObject* l = layer.Get()) l->SetActive(true);
}

}  // namespace BimblyClothes
