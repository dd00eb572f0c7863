/*
 * Keeps a list of food pieces and shows a window of it in the slots. Which entries are showing is
 * not stored as a number: it is read back from the slot each piece records in its fallback, so
 * every change of the window goes through MoveTo. Purchase and consumption events add and remove
 * entries, the arrow buttons shift the window by one, and each of these paths ends by refreshing
 * the arrows.
 */
#include "game/scenes/eating/FoodManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/ObjectTemplates.h"
#include "engine/core/Runtime.h"
#include "game/economy/showcase/BaseItemCollection.h"
#include "game/foundation/EnergyProgress.h"
#include "game/ui/controls/HelperManager.h"
#include "game/ui/panels/ButtonSound.h"

void FoodManager::OnStart() {
    purchased_ = FoodItem::FoodPurchased().Listen(this, &FoodManager::OnFoodPurchased);
    consumed_ = FoodItem::FoodConsumed().Listen(this, &FoodManager::OnFoodConsumed);
    Init();
}

void FoodManager::Init() {
    // A food with quantity 3 becomes three neighbouring entries; objects that are no FoodItem are
    // passed over.
    if (const SceneItems* menu = edibileItems.Get())
        for (const engine::Ref<BaseItemCollection>& collection : menu->allSceneItems)
            if (collection)
                for (const engine::Ref<WorldObject>& object : collection->objects)
                    if (auto* food = dynamic_cast<FoodItem*>(object.Get()))
                        for (int unit = food->quantity(); unit > 0; --unit)
                            if (FoodItem* piece = MakePiece(*food)) foods.emplace_back(piece);
    ShowFrom(0);
    UpdateArrows();
}

FoodItem* FoodManager::MakePiece(const FoodItem& food) {
    engine::GameObject* made = engine::ObjectTemplates::For(GetRuntime()).Instantiate(food.piece, Host());
    FoodItem* piece = made ? made->GetComponent<FoodItem>() : nullptr;
    if (!piece) {
        engine::Log::Warning("eating", "no piece to lay on the tray for " + food.Name);
        // The template gave an object without a FoodItem; it is destroyed here because nothing
        // else would hold it.
        if (made) GetRuntime().Destroy(*made);
        return nullptr;
    }
    // A new piece stays unseen and untouchable until a slot is found for it.
    piece->MoveTo(nullptr);
    return piece;
}

int FoodManager::IndexInSlot(std::size_t m) const {
    // A slot number out of range or an unset slot gives -1, the same answer as an empty slot.
    const engine::GameObject* slot = m < SlotCount() ? maxItemPositons[m].Get() : nullptr;
    if (!slot) return -1;
    for (int i = 0; i < Count(); ++i)
        if (const FoodItem* piece = foods[static_cast<std::size_t>(i)].Get(); piece && piece->fallback.Get() == slot) return i;
    return -1;
}

void FoodManager::HideAll() {
    for (const engine::Ref<FoodItem>& piece : foods)
        if (piece && piece->fallback) piece->MoveTo(nullptr);
}

void FoodManager::ShowFrom(int s) {
    // Pieces leaving the window must give up their slots first, or two pieces would claim the same
    // slot and IndexInSlot would find the wrong one.
    HideAll();
    s = std::max(s, 0);
    for (std::size_t m = 0; m < SlotCount(); ++m) {
        const std::size_t i = static_cast<std::size_t>(s) + m;
        if (i < foods.size())
            if (FoodItem* piece = foods[i].Get()) piece->MoveTo(maxItemPositons[m].Get());
    }
}

void FoodManager::UpdateArrows() {
    if (SlotCount() == 0) return;
    const int first = IndexInSlot(0), last = IndexInSlot(SlotCount() - 1);
    if (engine::GameObject* left = leftBtn.Get()) left->SetActive(first > 0);
    // An empty last slot means nothing lies further right. With 5 pieces in 3 slots and entries 1
    // to 3 showing, both arrows are on.
    if (engine::GameObject* right = rightBtn.Get()) right->SetActive(last >= 0 && last < Count() - 1);
}

void FoodManager::OnLeftBtnClick() {
    PlayButtonSound();
    const int last = IndexInSlot(SlotCount() - 1);
    // The window that ends just before the piece now last; a part-filled window steps back one.
    const int start = last >= 0 ? last - static_cast<int>(SlotCount()) : IndexInSlot(0) - 1;
    ShowFrom(start);
    UpdateArrows();
}

void FoodManager::OnRightButtonClick() {
    PlayButtonSound();
    // If slot 0 is empty the index is -1, so the window starts again at 0.
    ShowFrom(IndexInSlot(0) + 1);
    UpdateArrows();
}

void FoodManager::OnFoodPurchased(FoodItem* food) {
    if (!food) return;
    // A purchase brings all its units at once: the child sees every piece paid for.
    for (int unit = food->usesPerPurchase(); unit > 0; --unit) AddPiece(*food);
    const EnergyProgress* energy = EnergyProgress::Instance();
    // The hint is given once, and not while the energy is full, when he would refuse the food.
    if (hasShownHelper || (energy && energy->GetVal() >= 1.0f)) return;
    hasShownHelper = true;
    HelperManager* helper = HelperManager::Instance();
    engine::GameObject* from = SlotCount() > 0 ? maxItemPositons[0].Get() : nullptr;
    if (helper && from && mouthTarget) helper->ShowHelper(from->transform, mouthTarget->transform);
}

void FoodManager::AddPiece(const FoodItem& food) {
    FoodItem* piece = MakePiece(food);
    if (!piece) return;
    for (std::size_t m = 0; m < SlotCount(); ++m)
        if (IndexInSlot(m) < 0) {
            // While a slot is free the piece can go to the end of the list and straight into that
            // slot, without moving the others.
            foods.emplace_back(piece);
            piece->MoveTo(maxItemPositons[m].Get());
            UpdateArrows();
            return;
        }
    const int j = std::max(IndexInSlot(0), 0);
    // The tray is full, so the piece goes in right behind the window, which then moves on by one.
    // With 3 slots showing entries 2 to 4, it becomes entry 5 and the window shows 3 to 5.
    const int at = std::min(j + static_cast<int>(SlotCount()), Count());
    foods.insert(foods.begin() + at, engine::Ref<FoodItem>(piece));
    ShowFrom(j + 1);
    UpdateArrows();
}

void FoodManager::OnFoodConsumed(FoodItem* piece) {
    if (piece) RemovePiece(*piece);
    if (HelperManager* helper = HelperManager::Instance()) helper->HideHelper();
}

void FoodManager::RemovePiece(FoodItem& piece) {
    const auto it = std::find_if(foods.begin(), foods.end(), [&](const engine::Ref<FoodItem>& p) { return p.Get() == &piece; });
    if (it == foods.end()) return;
    const int a = static_cast<int>(it - foods.begin());
    // The swallow copies the look's place and size, so it must start before MoveTo takes the piece
    // off its slot.
    if (Mouth* swallow = mouth.Get())
        if (const engine::GameObject* look = piece.visiblePart.Get()) swallow->Feed(*look);
    piece.MoveTo(nullptr);
    foods.erase(it);
    GetRuntime().Destroy(piece.Host());
    HideAll();
    const int n = static_cast<int>(SlotCount());
    // After the erase, a is the index of the piece that followed the eaten one, and the window
    // starts there if it can be filled. With 3 slots and 9 pieces left, a = 4 shows 4 to 6, while
    // a = 7 would run past the end and shows 6 to 8.
    if (Count() <= n) ShowFrom(0);
    else if (a == Count()) ShowFrom(Count() - n);
    else ShowFrom(a + n - 1 < Count() ? a : Count() - n);
    UpdateArrows();
}
