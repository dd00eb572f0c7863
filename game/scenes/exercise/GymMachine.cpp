#include "game/scenes/exercise/GymMachine.h"

#include "engine/core/Runtime.h"
#include "game/foundation/providers/IItemShowcase.h"
#include "game/scenes/exercise/GymScenePlayer.h"

void GymMachine::OnSelected() {
    NonConsumableObject::OnSelected();
    GymScenePlayer* player = GymScenePlayer::Instance();
    engine::GameObject* machine = equipment.Get();
    if (!player || !machine) return;
    player->PlayEquipment(*machine);
    // The shop would hide him on his machine: it goes away, its slot brings it back.
    if (IItemShowcase* shop = GetRuntime().Get<IItemShowcase>()) shop->PutAway();
    if (GymSlider* slider = player->Slider.Get()) slider->Show();
}
