#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/economy/NonConsumableObject.h"

/// A piece of clothing of the wardrobe's shop: its layers on his figure are shown while it is
/// on view; chosen, he wears it (here and in every other scene) and twirls.
class Garment : public NonConsumableObject {
public:
    std::vector<engine::Ref<engine::GameObject>> layers;

    void Show() override;
    void Hide() override;
    void OnSelected() override;
};
