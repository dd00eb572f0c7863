#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/economy/NonConsumableObject.h"

/// A gym machine of the shop. Played, he gets on it and the speed slider comes up at half.
class GymMachine : public NonConsumableObject {
public:
    /// The machine's object in the room (GymEquipment, with his figure on it).
    engine::Ref<engine::GameObject> equipment;

    void OnSelected() override;
};
