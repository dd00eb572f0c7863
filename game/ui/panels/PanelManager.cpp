#include "game/ui/panels/PanelManager.h"

#include <algorithm>
#include <climits>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

#include "game/foundation/Provided.h"
#include "game/foundation/providers/ICoinCounter.h"
#include "game/foundation/providers/IHomeCharacter.h"
#include "game/foundation/providers/ISceneAudio.h"
#include "game/ui/panels/ICoinPanelControl.h"

namespace {

void SetSceneSoundPaused(bool paused) {
    if (ISceneAudio* sound = Provided<ISceneAudio>()) sound->IsPaused(paused);
}

/// The layer a panel is drawn in: the sorting order of the outermost canvas above it (a canvas
/// inside another is part of that one); 0 outside any canvas.
int DrawLayer(const IGenericPanelControl& panel) {
    const auto* component = dynamic_cast<const engine::Component*>(&panel);
    int layer = 0;
    if (!component) return layer;
    for (const engine::Transform* t = &component->HostTransform(); t; t = t->Parent())
        if (const auto* canvas = t->Owner().GetComponent<engine::Canvas>()) layer = canvas->sortingOrder;
    return layer;
}

}  // namespace

void PanelManager::Add(IGenericPanelControl* panel) {
    if (!panel) return;
    PruneDestroyed();
    // Keeps one entry per panel: adding A to [A, B] gives [B, A].
    EraseLast(panel);
    openedPanels_.emplace_back(panel);

    // Any panel silences the scene, even one that would not keep it silent on its own.
    SetSceneSoundPaused(true);
    if (IHomeCharacter* character = GetRuntime().Get<IHomeCharacter>()) character->SetForceUninteractable();
    // Opening a panel that is no coin panel leaves the counter where it is; only Remove() can send
    // it home.
    if (dynamic_cast<ICoinPanelControl*>(panel) && panel->MoveForward()) ShowCoinCounterFor(panel);
}

void PanelManager::Remove(IGenericPanelControl* panel) {
    PruneDestroyed();
    EraseLast(panel);
    // Unlike Add(), this looks at AffectsSceneAudio(), so the sound resumes when the panels left
    // do not ask for silence.
    SetSceneSoundPaused(IsAudioAffectedByAnyOpenPanel());
    ShowCoinCounterFor(GetLastPanel());
}

// A panel opened later may still be drawn under one opened before it: a dialog that comes up
// while the parental gate asks stays under the gate, and so does the back key.
IGenericPanelControl* PanelManager::GetLastPanel() const {
    IGenericPanelControl* top = nullptr;
    int topLayer = INT_MIN;
    for (const auto& entry : openedPanels_)
        if (IGenericPanelControl* panel = entry.Get()) {
            const int layer = DrawLayer(*panel);
            if (layer < topLayer) continue;
            top = panel;
            topLayer = layer;
        }
    return top;
}

void PanelManager::RemoveLastPanel() {
    // Nothing is erased here: the panel's ClosePanel() is expected to call Remove().
    if (IGenericPanelControl* top = GetLastPanel()) top->ClosePanel();
}

std::vector<IGenericPanelControl*> PanelManager::OpenedPanels() const {
    std::vector<IGenericPanelControl*> live;
    for (const auto& entry : openedPanels_)
        if (IGenericPanelControl* panel = entry.Get()) live.push_back(panel);
    return live;
}

// A destroyed panel's address may be reused by a new one; drop its entry before matching.
void PanelManager::PruneDestroyed() {
    std::erase_if(openedPanels_, [](const engine::Ref<IGenericPanelControl>& entry) { return !entry; });
}

void PanelManager::EraseLast(const IGenericPanelControl* panel) {
    auto last = std::find_if(openedPanels_.rbegin(), openedPanels_.rend(), [&](const auto& entry) { return entry.Get() == panel; });
    // A reverse iterator's base() lies one past its element, so the next one's base() is the
    // element itself: for a match at index 2, erase() gets index 2.
    if (last != openedPanels_.rend()) openedPanels_.erase(std::next(last).base());
}

bool PanelManager::IsAudioAffectedByAnyOpenPanel() const {
    return std::any_of(openedPanels_.begin(), openedPanels_.end(),
                       [](const engine::Ref<IGenericPanelControl>& entry) { return entry && entry->AffectsSceneAudio(); });
}

void PanelManager::ShowCoinCounterFor(IGenericPanelControl* top) {
    ICoinCounter* counter = Provided<ICoinCounter>();
    if (!counter) return;
    // With an empty stack top is null, the cast gives null, and the counter goes home without
    // touching top.
    auto* coinPanel = dynamic_cast<ICoinPanelControl*>(top);
    counter->Show(coinPanel && top->MoveForward() ? coinPanel->CoinTransform() : nullptr);
}
