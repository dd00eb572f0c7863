#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "game/economy/ConsumableObject.h"
#include "game/economy/showcase/IFoodFill.h"

/// A food of the shop. The meal's menu holds one per kind; every unit the child owns lies on
/// the tray as a copy of it (a piece), dragged to his mouth to be eaten.
class FoodItem : public ConsumableObject, public IFoodFill {
public:
    /// Energy one piece gives, 0..1.
    float fillVal = 0.1f;
    /// May be earned by watching a video.
    bool purchasableByRewardVideo = false;
    /// Bitten with a crunch (an apple, a carrot), else munched.
    bool crunchy = false;
    /// Template of its piece on the tray (a copy of this food that is touched and eaten).
    std::string piece;

    /// A food was bought (or earned) in this visit; carries the menu's food.
    static engine::Event<FoodItem*>& FoodPurchased();
    /// A piece was eaten; carries the piece.
    static engine::Event<FoodItem*>& FoodConsumed();

    float FillValue() const override { return fillVal; }
    bool PurchasableByRewardVideo() const override { return purchasableByRewardVideo; }

    /// The purchase record, then the tray is told.
    void OnPurchase() override;
    /// One unit fewer, the statistics, the "FoodEaten" event, then the tray is told.
    void OnUse() override;

    using WorldObject::MoveTo;
    /// Rests in `slot` (touchable and seen), or, with none, lies off the tray (neither).
    void MoveTo(engine::GameObject* slot);
};
