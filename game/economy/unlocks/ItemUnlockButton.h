#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "game/economy/ItemDefinition.h"
#include "game/ui/flow/ComingSoonBadge.h"

/// The item a level's details show, with its picture and name; tapping it offers the item for
/// coins: at its price from its unlock level on, at twice its price before. An item whose scene
/// is still to come is not offered: the boy says it is coming soon.
class ItemUnlockButton : public engine::Component {
public:
    std::optional<ItemDefinition> item;
    engine::Ref<engine::Image> image;
    /// Its phrase key is the item id.
    engine::Ref<engine::LocalizedText> text;
    /// Over the picture while the item's scene is still to come.
    engine::Ref<ComingSoonBadge> comingSoon;

    void SetItem(const ItemDefinition& definition);
    /// The click sound, then the offer (or word that the item is owned already).
    void OnClickHandle();

private:
    /// Charges `cost` and hands the item over; too few coins sends the child to the coins.
    void Pay(const ItemDefinition& definition, int cost);
};
