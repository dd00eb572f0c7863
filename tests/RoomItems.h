#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace test {

/// The first `T` in `scene`, switched off or not, that the shop knows as `id`; null when there is none.
template <class T>
T* ShopItem(engine::Scene& scene, const std::string& id) {
    for (const auto& o : scene.Objects())
        for (T* item : o->template GetComponentsInChildren<T>(true))
            if (item->PurchasedID() == id) return item;
    return nullptr;
}

}  // namespace test
