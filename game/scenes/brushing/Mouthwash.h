#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/economy/ConsumableObject.h"

/// A mouthwash bottle of the shop, dragged to his mouth to rinse. A visit in which it was
/// used takes one unit.
class Mouthwash : public ConsumableObject {
public:
    /// Seconds the bottle takes to tip over when grabbed.
    static constexpr float TIP_SECONDS = 0.1f;

    /// The bottle takes this node's rotation while held.
    engine::Ref<engine::GameObject> activePos;
    /// Rinsing started in this grab.
    bool isBeingUsed = false;
    /// Rinsed with in this visit.
    bool hasUsed = false;

    void OnSelected() override;
    /// The purchase record; the first one in a visit points the helper hand at his mouth.
    void OnPurchase() override;
    void OnUse() override;
    /// Only a bottle the child owns can be picked up.
    bool CanDrag() override;
    void InitDrag(const engine::Ray& ray, float hitDistance) override;
    void OnRelease() override;

protected:
    void OnDestroy() override;
};
