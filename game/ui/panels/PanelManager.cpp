/*
 * Keeps the open panels in a vector of weak references, the top one at the back, and adjusts the
 * scene to it. Add() and Remove() first drop dead entries, then change the stack, then update
 * sound and coin counter from the result. Panels call both from their own open and close code.
 */
#include "game/ui/panels/PanelManager.h"

#include <algorithm>

#include "game/foundation/Provided.h"
#include "game/foundation/providers/ICoinCounter.h"
#include "game/foundation/providers/IHomeCharacter.h"
#include "game/foundation/providers/ISceneAudio.h"
#include "game/ui/panels/ICoinPanelControl.h"

namespace {

void SetSceneSoundPaused(bool paused) {
    if (ISceneAudio* sound = Provided<ISceneAudio>()) sound->IsPaused(paused);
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

IGenericPanelControl* PanelManager::GetLastPanel() const {
    // Being const, this cannot prune, so it steps over destroyed panels.
    for (auto it = openedPanels_.rbegin(); it != openedPanels_.rend(); ++it)
        if (IGenericPanelControl* panel = it->Get()) return panel;
    return nullptr;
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
