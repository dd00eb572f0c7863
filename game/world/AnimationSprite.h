#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

/// Puts a copy of an animated sprite under each of a list of places on its first frame.
class AnimationSprite : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> transforms;
    /// The template: builds one copy under the parent it is given.
    std::function<void(engine::GameObject& parent)> spriteAnim;

protected:
    void OnStart() override;
};
