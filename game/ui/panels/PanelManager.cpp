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
    auto last = std::find_if(openedPanels_.rbegin(), openedPanels_.rend(), [&](const Entry& e) { return e.panel == panel; });
    if (last != openedPanels_.rend()) openedPanels_.erase(std::next(last).base());

    Entry entry{panel, {}, false};
    if (const auto* object = dynamic_cast<const engine::Object*>(panel)) {
        entry.life = object->LifeToken();
        entry.tracked = true;
    }
    openedPanels_.push_back(std::move(entry));

    // Any panel silences the scene, even one that would not keep it silent on its own.
    SetSceneSoundPaused(true);
    if (IHomeCharacter* character = GetRuntime().Get<IHomeCharacter>()) character->SetForceUninteractable();
    if (dynamic_cast<ICoinPanelControl*>(panel) && panel->MoveForward()) ShowCoinCounterFor(panel);
}

void PanelManager::Remove(IGenericPanelControl* panel) {
    PruneDestroyed();
    auto last = std::find_if(openedPanels_.rbegin(), openedPanels_.rend(), [&](const Entry& e) { return e.panel == panel; });
    if (last != openedPanels_.rend()) openedPanels_.erase(std::next(last).base());
    SetSceneSoundPaused(IsAudioAffectedByAnyOpenPanel());
    ShowCoinCounterFor(GetLastPanel());
}

IGenericPanelControl* PanelManager::GetLastPanel() const {
    for (auto it = openedPanels_.rbegin(); it != openedPanels_.rend(); ++it)
        if (it->Alive()) return it->panel;
    return nullptr;
}

void PanelManager::RemoveLastPanel() {
    if (IGenericPanelControl* top = GetLastPanel()) top->ClosePanel();
}

std::vector<IGenericPanelControl*> PanelManager::OpenedPanels() const {
    std::vector<IGenericPanelControl*> live;
    for (const Entry& e : openedPanels_)
        if (e.Alive()) live.push_back(e.panel);
    return live;
}

// A destroyed panel's address may be reused by a new one; drop its entry before matching.
void PanelManager::PruneDestroyed() {
    std::erase_if(openedPanels_, [](const Entry& e) { return !e.Alive(); });
}

bool PanelManager::IsAudioAffectedByAnyOpenPanel() const {
    return std::any_of(openedPanels_.begin(), openedPanels_.end(),
                       [](const Entry& e) { return e.Alive() && e.panel->AffectsSceneAudio(); });
}

void PanelManager::ShowCoinCounterFor(IGenericPanelControl* top) {
    ICoinCounter* counter = Provided<ICoinCounter>();
    if (!counter) return;
    auto* coinPanel = dynamic_cast<ICoinPanelControl*>(top);
    counter->Show(coinPanel && top->MoveForward() ? coinPanel->CoinTransform() : nullptr);
}
