/*
 * Carries out the purchase and the eating of a food and announces both through two events that
 * every food of the run shares, so a listener need not know any single food. Each override lets
 * the base class act first and raises its event last.
 */
#include "game/scenes/eating/FoodItem.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/BoxCollider.h"
#include "game/foundation/AnalyticsManager.h"
#include "game/progress/PlayerInfoData.h"

namespace {
struct FoodEvents {
    engine::Event<FoodItem*> purchased;
    engine::Event<FoodItem*> consumed;
};
FoodEvents& Events() { return engine::Runtime::Current().PerRun<FoodEvents>(); }
}  // namespace

engine::Event<FoodItem*>& FoodItem::FoodPurchased() { return Events().purchased; }
engine::Event<FoodItem*>& FoodItem::FoodConsumed() { return Events().consumed; }

void FoodItem::OnPurchase() {
    ConsumableObject::OnPurchase();
    FoodPurchased().Raise(this);
}

void FoodItem::OnUse() {
    ConsumableObject::OnUse();
    PlayerInfoData::Instance().ItemInfoManager.ItemConsumed(PurchasedID());
    AnalyticsManager::SendEvent("FoodEaten", GetRuntime().GetScenes().ActiveScene().Name(), PurchasedID());
    FoodConsumed().Raise(this);
}

void FoodItem::MoveTo(engine::GameObject* slot) {
    HostTransform().SetParent(slot ? &slot->transform : nullptr, false);
    // FoodManager finds the piece of a slot by comparing this field, so it has to change together
    // with the parent.
    fallback = slot;
    if (auto* box = Host().GetComponentInChildren<engine::BoxCollider>(true)) box->Enabled(slot != nullptr);
    if (engine::GameObject* look = visiblePart.Get()) look->SetActive(slot != nullptr);
    // Centres the piece on its slot, wherever a drag had left it.
    HostTransform().LocalPosition({0.0f, 0.0f, 0.0f});
}
