#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/economy/showcase/ShowcaseEnums.h"
#include "game/world/WorldObject.h"

/// The items of one kind in a scene (all brushes, all pastes, one group of foods): the world
/// objects below this component, browsed together in the showcase. It remembers which one
/// the child chose, under `IAPGroupName` in the wallet's player data.
class BaseItemCollection : public engine::Component {
public:
    /// Every world object below this one (inactive ones too), in hierarchy order; gathered
    /// when the collection is created.
    std::vector<engine::Ref<WorldObject>> objects;
    /// Picture of the collection's slot (asset path).
    std::string icon;
    /// Shown and owned when nothing else is; may be empty.
    engine::Ref<WorldObject> defaultItem;
    /// Gets a slot in the slot bar.
    bool showAsIcon = true;
    /// Browsing in the showcase also shows the browsed item in the scene.
    bool showcaseItem = true;
    /// The showcase opens on the item chosen now rather than on the first (the wardrobe's
    /// clothes: opening the shop leaves on him what he wears).
    bool opensOnSelected = false;
    ShowcaseType InitType = ShowcaseType::SetSavedOrDefault;
    ShowcaseType ExitType = ShowcaseType::SetSavedOrDefault;
    /// Player-data key of the chosen item's id; empty keeps no choice.
    std::string IAPGroupName;
    InteractionType interactionType = InteractionType::Select;
    /// The item chosen now.
    engine::Ref<WorldObject> selectedItem;

    /// Grants the default item (for nothing), then applies InitType.
    void Init();
    /// Applies ExitType.
    void OnLeavingCollection();
    /// Shows `worldObj` alone when forced or when browsing shows items.
    void Showcase(WorldObject* worldObj, bool forceShowcase);
    /// Makes `worldObj` the chosen item and saves its id.
    void OnSelected(WorldObject* worldObj);
    bool IsSameSelectedObj(const WorldObject* obj) const;
    /// Hides every object, or every other one and then shows `except`.
    void HideAllItems(WorldObject* except);
    /// Shows the saved choice, or else the default item.
    void SetSelectedOrDefaultItem();
    /// `obj` is one of this collection's objects.
    bool Contains(const WorldObject* obj) const;

protected:
    void OnCreate() override;

private:
    void Apply(ShowcaseType type);
    /// The saved choice when it names an owned object of the collection.
    WorldObject* SavedSelection() const;
};
