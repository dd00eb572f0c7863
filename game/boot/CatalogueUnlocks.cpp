/*
 * Presents the item catalogue through the IItemUnlocks interface, so that readers need not know
 * the catalogue.
 */
#include "game/boot/CatalogueUnlocks.h"

#include <memory>

#include "engine/core/Runtime.h"
#include "game/economy/ItemCatalogue.h"
#include "game/foundation/providers/IItemUnlocks.h"

namespace CatalogueUnlocks {

namespace {
class FromCatalogue : public IItemUnlocks {
public:
    explicit FromCatalogue(const ItemCatalogue& catalogue) : catalogue_(catalogue) {}

    std::vector<LevelUnlock> LevelUnlocks() const override {
        std::vector<LevelUnlock> unlocks;
        // Tests whether a level is present, not its value: an item set to unlock at level 0 is
        // still listed.
        for (const ItemDefinition& item : catalogue_.Items())
            if (item.unlockLevel) unlocks.push_back({item.id, item.icon, *item.unlockLevel});
        return unlocks;
    }

private:
    // Kept by the same run, which drops this first: it was kept after the catalogue.
    const ItemCatalogue& catalogue_;
};
}  // namespace

// A provider already in place wins, so a second call changes nothing.
void Install(engine::Runtime& runtime) {
    if (runtime.Get<IItemUnlocks>()) return;
    const ItemCatalogue& catalogue = ItemCatalogue::For(runtime);
    runtime.Own<FromCatalogue, IItemUnlocks>(std::make_unique<FromCatalogue>(catalogue));
}

}  // namespace CatalogueUnlocks
