/*
 * Runs the more-apps row and the changing icon on the button that opens it. OnStart collects the
 * store buttons and starts CycleIcons, which advances imageIndex after each wait; OpenPanel turns
 * that same index into a scroll position.
 */
#include "game/ads/promotions/MoreAppsPanel.h"

#include "engine/ui/ScrollRect.h"
#include "game/ui/flow/MySceneManager.h"
#include "game/ui/panels/ButtonSound.h"
#include "game/ui/panels/DeactivatePanelControl.h"

void MoreAppsPanel::SetPanel() { panelControl = std::make_unique<DeactivatePanelControl>(Panel.Get(), image.Get()); }

void MoreAppsPanel::OnCreate() {
    BasePanel<MoreAppsPanel>::OnCreate();
    GetRuntime().Provide<IMoreApps>(*this);
}

void MoreAppsPanel::OnStart() {
    marketUrls.clear();
    for (GoToMarketUrl* button : Host().GetComponentsInChildren<GoToMarketUrl>(true)) marketUrls.emplace_back(button);
    sceneLoaded_ = MySceneManager::AnyScene().Listen(this, [this] {
        if (IsOpen()) ClosePanel();
    });
    if (Count() > 0) StartRoutine(CycleIcons());
}

engine::Routine MoreAppsPanel::CycleIcons() {
    while (Count() > 0) {
        // imageIndex is public, so an index past the end is wrapped before use: 5 with three
        // buttons becomes 2.
        imageIndex %= Count();
        ChangeIcons();
        co_await engine::Seconds(timeToChange);
        imageIndex = (imageIndex + 1) % Count();
    }
}

void MoreAppsPanel::ChangeIcons() {
    if (imageIndex < 0 || imageIndex >= Count()) return;
    const GoToMarketUrl* button = marketUrls[static_cast<std::size_t>(imageIndex)].Get();
    if (engine::Image* icon = moreAppsImage.Get(); icon && button) icon->sprite = button->promoId.icon;
}

void MoreAppsPanel::OpenPanel() {
    BasePanel<MoreAppsPanel>::OpenPanel();
    ScrollRectSnap* snap = scrollSnap.Get();
    engine::ScrollRect* scroll = snap ? snap->Host().GetComponent<engine::ScrollRect>() : nullptr;
    // With a single button the division by Count() - 1 below would be by zero. For five buttons,
    // index 2 gives 2 / 4 = 0.5, the middle of the row.
    if (!scroll || Count() < 2) return;
    // Straight there, no glide: the row opens on the place the child just saw on the button.
    const float at = static_cast<float>(imageIndex) / static_cast<float>(Count() - 1);
    scroll->StopMovement();
    scroll->HorizontalNormalizedPosition(at);
    // The target is moved along with the position and the glide switched off, so the snap has no
    // older target to pull towards.
    snap->targetH = at;
    snap->LerpH = false;
    snap->AlignObjects(imageIndex, Count());
}

void MoreAppsPanel::OnNext() {
    PlayButtonSound();
    if (ScrollRectSnap* snap = scrollSnap.Get()) snap->SnapToNext();
}

void MoreAppsPanel::OnPrev() {
    PlayButtonSound();
    if (ScrollRectSnap* snap = scrollSnap.Get()) snap->SnapToPrevious();
}
