#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/economy/PurchaseableObject.h"
#include "game/economy/unlocks/WatchAdEntity.h"

/// The showcase's offer of the food it shows for a video: only for a food that may be had that
/// way. Once the video has closed the food is given (one more lot, for nothing) and the child
/// is told.
class PurchaseWatchVideo : public WatchAdEntity {
public:
    /// The food offered, or none.
    engine::Ref<PurchaseableObject> item;

    /// What the showcase shows now: offered when it is a food that may be had for a video.
    void SetFreeItem(PurchaseableObject* shown);
    void OnClick() override;

protected:
    std::string GetDialogText() const override { return "Dialog_GetItForFree"; }
    void OnAdComplete() override;
};
