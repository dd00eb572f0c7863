#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Runtime;
}

/// The clothes he can wear, drawn as layers over his figure's parts: a shirt over his body
/// with its sleeves over his arms, a hat over his head. What the child chose in the wardrobe
/// (and owns) he wears in every scene.
namespace BimblyClothes {

enum class Slot { Shirt, Hat };

struct Garment {
    const char* id;  // the item id
    Slot slot;
    /// The layer's picture without folder and extension; empty: nothing drawn (his own shirt, no hat).
    const char* art;
};

/// Every garment, the free one of each slot first.
const std::vector<Garment>& All();
/// The wallet's player-data key of the slot's choice (the wardrobe's collection group).
const char* GroupOf(Slot slot);
/// The picture of a garment's layer (and its shop icon), e.g. "art/clothes/cap.svg".
std::string Art(const Garment& garment, const char* part = "");

/// The garment's layers on the figure under `root` ("Bimbly"): those made already, or else new
/// ones, hidden.
std::vector<engine::Ref<engine::GameObject>> AddLayers(engine::GameObject& root, const Garment& garment);
/// The garment chosen for the slot when the child owns it, else none.
const Garment* Worn(engine::Runtime& runtime, Slot slot);
/// Puts on what he wears: the layers of the chosen garments, shown.
void DressWorn(engine::GameObject& root);

}  // namespace BimblyClothes
