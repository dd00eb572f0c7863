// The item catalogue (assets/catalogue.json): checked entry by entry against the real assets,
// then every kept entry found again by its id.
#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "fuzz/FuzzSupport.h"
#include "game/economy/ItemCatalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    static const engine::Assets assets(BIMBLY_SOURCE_ASSETS);
    const nlohmann::json document = nlohmann::json::parse(fuzz::Text(data, size), nullptr, false);
    const ItemCatalogue catalogue = ItemCatalogue::Parse(document, ItemCatalogue::FILE, &assets);
    for (const ItemDefinition& item : catalogue.Items())
        if (catalogue.Find(item.id) != &item || item.price < 0 || item.usesPerPurchase < 1) __builtin_trap();
    return 0;
}
