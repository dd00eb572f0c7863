#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

/// The swallow: a copy of the eaten piece shrinks as it flies over his lips down his windpipe.
class Mouth : public engine::Component {
public:
    static constexpr float SHRINK_SECONDS = 0.5f;
    static constexpr float PATH_SECONDS = 0.6f;

    engine::Ref<engine::GameObject> lips;
    engine::Ref<engine::GameObject> windPipe;
    /// The piece being swallowed; a new one ends the old one.
    engine::Ref<engine::GameObject> item;

    /// Swallows a copy of `look` (a piece's visible part), from where it is.
    void Feed(const engine::GameObject& look);
};
