/*
 * Raises one keyboard panel by its name and ties the showcase to the outcome, hidden when a match
 * was found and visible otherwise.
 */
#include "game/scenes/music/PlayInstrument.h"

#include "engine/ui/RectTransform.h"
#include "game/economy/showcase/VirtualItemShowcase.h"

void PlayInstrument::Play(const std::string& id) {
    engine::GameObject* shown = nullptr;
    for (const engine::Ref<engine::GameObject>& ref : instruments)
        if (engine::GameObject* panel = ref.Get()) {
            // Every live panel goes down first and the match comes up after the loop, so no later
            // panel hides it again.
            panel->SetActive(false);
            if (panel->Name() == id) shown = panel;
        }
    if (shown) shown->SetActive(true);
    if (VirtualItemShowcase* showcase = VirtualItemShowcase::Instance()) showcase->SetVisible(shown == nullptr);
}

engine::RectTransform* PlayInstrument::GetInstrument(const std::string& id) const {
    engine::RectTransform* found = nullptr;
    for (const engine::Ref<engine::GameObject>& ref : instruments)
        if (engine::GameObject* panel = ref.Get(); panel && panel->Name() == id) found = panel->GetComponent<engine::RectTransform>();
    return found;
}
