/*
 * Lets the base class handle the selection, then passes this brush to the scene's holder, if there
 * is one.
 */
#include "game/scenes/brushing/Brush.h"

#include "game/scenes/brushing/BrushObject.h"

void Brush::OnSelected() {
    NonConsumableObject::OnSelected();
    if (BrushObject* holder = BrushObject::SelectedObject()) holder->SetBrush(*this);
}
