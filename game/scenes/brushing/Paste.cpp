/*
 * Hands the selected paste to the scene's holder, and settles its use once, when the object is
 * destroyed.
 */
#include "game/scenes/brushing/Paste.h"

#include "game/scenes/brushing/PasteObject.h"

void Paste::OnSelected() {
    ConsumableObject::OnSelected();
    if (PasteObject* holder = PasteObject::SelectedObject()) holder->SetPaste(*this);
}

void Paste::OnDestroy() {
    ConsumableObject::OnDestroy();
    // The base version is named because Paste's own OnUse would only set the flag again.
    if (hasUsed) ConsumableObject::OnUse();
}
