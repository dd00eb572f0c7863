/*
 * Switches backdrop and panel separately, so either may be absent; no flag is kept, and IsOpen()
 * asks the panel object itself.
 */
#include "game/ui/panels/DeactivatePanelControl.h"

void DeactivatePanelControl::OpenPanel() {
    if (image) image->Enabled(true);
    if (Panel) Panel->SetActive(true);
}

void DeactivatePanelControl::ClosePanel() {
    if (image) image->Enabled(false);
    if (Panel) Panel->SetActive(false);
}

bool DeactivatePanelControl::IsOpen() const { return Panel && Panel->ActiveInHierarchy(); }
