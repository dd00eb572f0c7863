#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "game/economy/showcase/SceneItems.h"
#include "game/scenes/eating/FoodItem.h"
#include "game/scenes/eating/Mouth.h"

/// The tray: every unit of food the child owns lies on it as a piece of its own, a window of
/// N of them in the N slots, with arrows to scroll. A purchase adds a piece (scrolling so that
/// it shows), a bite takes one away and the window closes up.
class FoodManager : public engine::Component {
public:
    /// One piece per owned unit, in tray order.
    std::vector<engine::Ref<FoodItem>> foods;
    /// The meal's menu: its collections of foods.
    engine::Ref<SceneItems> edibileItems;
    /// The slots, left to right.
    std::vector<engine::Ref<engine::GameObject>> maxItemPositons;
    engine::Ref<engine::GameObject> leftBtn;
    engine::Ref<engine::GameObject> rightBtn;
    engine::Ref<Mouth> mouth;
    /// Where the helper hand shows the food should go.
    engine::Ref<engine::GameObject> mouthTarget;
    /// The feeding hint was given in this visit.
    bool hasShownHelper = false;

    /// Lays out a piece for every owned unit of the menu's foods, from the first slot.
    void Init();
    void OnLeftBtnClick();
    void OnRightButtonClick();

    /// Index in `foods` of the piece resting in slot m, or -1.
    int IndexInSlot(std::size_t m) const;

protected:
    void OnStart() override;

private:
    void OnFoodPurchased(FoodItem* food);
    void OnFoodConsumed(FoodItem* piece);
    void AddPiece(const FoodItem& food);
    void RemovePiece(FoodItem& piece);
    FoodItem* MakePiece(const FoodItem& food);
    void HideAll();
    /// Entry s + m in slot m, as far as entries exist.
    void ShowFrom(int s);
    void UpdateArrows();
    std::size_t SlotCount() const { return maxItemPositons.size(); }
    int Count() const { return static_cast<int>(foods.size()); }

    engine::ScopedSubscription purchased_, consumed_;
};
