#pragma once

namespace engine {
class Runtime;
}

/// Lets the level ladder read the gifts of each level from the item catalogue, which sits
/// above it: provides the run's IItemUnlocks from the run's catalogue.
namespace CatalogueUnlocks {

void Install(engine::Runtime& runtime);

}  // namespace CatalogueUnlocks
