/*
 * Keeps the layers on the boy in step with the shop item: each call runs the base class first,
 * then switches the layers or plays the twirl.
 */
#include "game/scenes/rooms/Garment.h"

#include "game/scenes/rooms/DressingScenePlayer.h"

void Garment::Show() {
    NonConsumableObject::Show();
    // A garment the catalogue does not hold was hidden instead.
    if (!IsForSale()) return;
    // Without the return above, these layers would come on for an item that is itself hidden.
    for (const engine::Ref<engine::GameObject>& layer : layers)
        if (engine::GameObject* l = layer.Get()) l->SetActive(true);
}

void Garment::Hide() {
    NonConsumableObject::Hide();
    for (const engine::Ref<engine::GameObject>& layer : layers)
        if (engine::GameObject* l = layer.Get()) l->SetActive(false);
}

void Garment::OnSelected() {
    NonConsumableObject::OnSelected();
    if (DressingScenePlayer* boy = DressingScenePlayer::Instance()) boy->PlayAnim("Twirl");
}
