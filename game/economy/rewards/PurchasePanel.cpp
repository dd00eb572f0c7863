/*
 * Switches the coins panel between pages. Showing one closes the page before it, and closing steps
 * back to the default page before it shuts the panel.
 */
#include "game/economy/rewards/PurchasePanel.h"

#include "game/ui/panels/ButtonSound.h"
#include "game/ui/panels/DeactivatePanelControl.h"

void PurchasePanel::OnCreate() {
    BasePanel<PurchasePanel>::OnCreate();
    GetRuntime().Provide<ICoinsPanel>(*this);
}

void PurchasePanel::OnDestroy() { GetRuntime().Withdraw<ICoinsPanel>(*this); }

void PurchasePanel::SetPanel() { panelControl = std::make_unique<DeactivatePanelControl>(Panel.Get()); }

void PurchasePanel::ShowPanel(StorePanel* page) {
    BasePanel<PurchasePanel>::OpenPanel();
    PlayButtonSound();
    // Closed before the next page is shown, so asking for the page already open leaves it on, not
    // off.
    if (StorePanel* shown = currentPanel.Get()) shown->ClosePanel();
    StorePanel* next = page ? page : defaultPanel.Get();
    currentPanel = next;
    if (next) next->ShowPanel();
}

void PurchasePanel::Close() {
    StorePanel* shown = currentPanel.Get();
    if (shown && shown != defaultPanel.Get()) {
        ShowPanel(nullptr);
        return;
    }
    PlayButtonSound();
    ClosePanel();
}
