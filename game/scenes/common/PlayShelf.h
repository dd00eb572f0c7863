#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "game/economy/showcase/BaseItemCollection.h"
#include "game/economy/showcase/SceneItems.h"

/// The shop's one shelf of a scene whose items the boy plays or performs (instruments, dances,
/// lessons): one `Item` per id, the first owned from the start, opened in the showcase with a
/// Play button. Showing one tells the player (SetActivity); playing one starts it
/// (PlaySelectedActivity), and so does buying one.
namespace PlayShelf {

struct Desc {
    std::string shelf;
    /// The slot's picture.
    std::string icon;
    /// Player-data key of the chosen item.
    std::string group;
};

/// `fill(item, i)` gives item i its data (sounds) before the shelf gathers them.
template <class Item, class Player, class Fill>
void Build(engine::Scene& scene, const Desc& desc, const std::vector<std::string>& ids, Player& player, Fill fill) {
    engine::GameObject& items = scene.CreateObject("SceneItems");
    engine::GameObject& shelf = items.CreateChild(desc.shelf);
    const engine::Ref<Player> boy(&player);
    Item* first = nullptr;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        Item& item = shelf.CreateChild(ids[i]).template AddComponent<Item>([&](Item& made) {
            made.Name = ids[i];
            fill(made, i);
        });
        const engine::Ref<Item> self(&item);
        item.ActionOnShowcase.Subscribe(&item, [boy, self] {
            if (Player* p = boy.Get()) p->SetActivity(self.Get());
        });
        item.ActionOnSelected.Subscribe(&item, [boy, self] {
            if (Player* p = boy.Get()) {
                p->SetActivity(self.Get());
                p->PlaySelectedActivity();
            }
        });
        if (!first) first = &item;
    }
    BaseItemCollection& collection = shelf.AddComponent<BaseItemCollection>([&](BaseItemCollection& c) {
        c.icon = desc.icon;
        c.IAPGroupName = desc.group;
        c.defaultItem = first;
        c.interactionType = InteractionType::Play;
    });
    items.AddComponent<SceneItems>([&](SceneItems& s) { s.defaultItemCollection = &collection; });
}

}  // namespace PlayShelf
