/*
 * Runs a mouthwash bottle from purchase through dragging to use. A rinse only marks the bottle;
 * the base class's use is held back until the object is destroyed.
 */
#include "game/scenes/brushing/Mouthwash.h"

#include "engine/tween/Tween.h"
#include "game/scenes/brushing/BrushObject.h"
#include "game/scenes/brushing/BrushingScenePlayer.h"
#include "game/ui/controls/HelperManager.h"

void Mouthwash::OnSelected() {
    ConsumableObject::OnSelected();
    Show();
}

void Mouthwash::OnPurchase() {
    ConsumableObject::OnPurchase();
    BrushingScenePlayer* boy = BrushingScenePlayer::Instance();
    if (!boy || boy->hasShownMouthwashHelper) return;
    // Set even when no helper exists, so the hint gets one chance per player object.
    boy->hasShownMouthwashHelper = true;
    if (HelperManager* helper = HelperManager::Instance(); helper && boy->mouthWashPos)
        helper->ShowHelper(HostTransform(), boy->mouthWashPos->transform);
}

void Mouthwash::OnUse() {
    hasUsed = true;
    isBeingUsed = true;
}

bool Mouthwash::CanDrag() { return WorldObject::CanDrag() && IsPurchased(); }

void Mouthwash::InitDrag(const engine::Ray& ray, float distance) {
    WorldObject::InitDrag(ray, distance);
    if (HelperManager* helper = HelperManager::Instance()) helper->HideHelper();
    // Picking up the bottle ends any brushing under way.
    if (BrushObject* brush = BrushObject::SelectedObject(); brush && brush->IsValid()) brush->OnBrushingFinished();
    if (const engine::GameObject* pose = activePos.Get())
        engine::Tween::Rotate(HostTransform(), pose->transform.EulerAngles(), TIP_SECONDS).SetTarget(Host());
}

void Mouthwash::OnRelease() {
    WorldObject::OnRelease();
    // Lets the next drag rinse again, while hasUsed stays set.
    isBeingUsed = false;
}

void Mouthwash::OnDestroy() {
    ConsumableObject::OnDestroy();
    // Calls the base directly, since the override would only set the flags; several rinses thus
    // count as one use.
    if (hasUsed) ConsumableObject::OnUse();
}
