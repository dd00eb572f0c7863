#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/foundation/Singleton.h"

namespace engine {
class RectTransform;
}

/// Holds the instruments' keyboard panels, each named exactly as its instrument's item id.
/// One panel is up at a time, and while one is up the showcase steps aside.
class PlayInstrument : public Singleton<PlayInstrument> {
public:
    std::vector<engine::Ref<engine::GameObject>> instruments;

    PlayInstrument() { Initialize(this); }

    /// Shows the panel named `id` (the last of that name) and hides every other; the showcase
    /// is invisible while a panel is up, visible when none is ("" hides them all).
    void Play(const std::string& id);
    /// The panel's rectangle, or nullptr when no panel has that name.
    engine::RectTransform* GetInstrument(const std::string& id) const;
};
