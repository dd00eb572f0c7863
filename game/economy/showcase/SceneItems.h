#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/economy/showcase/BaseItemCollection.h"

/// The item collections of a scene: the ones below it that want a slot are put in the slot
/// bar on the scene's first frame, and `defaultItemCollection` opens in the showcase.
/// Made after its collections, so it finds them.
class SceneItems : public engine::Component {
public:
    /// The collections shown as slots, in slot order.
    std::vector<engine::Ref<BaseItemCollection>> allSceneItems;
    /// Opened in the showcase when the scene starts; may be empty.
    engine::Ref<BaseItemCollection> defaultItemCollection;

protected:
    void OnCreate() override;
    void OnStart() override;
};
