#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

/// Puts one shared picture on several scene objects whenever it is enabled.
class MultipleObjectControl : public engine::Component {
public:
    std::vector<engine::Ref<engine::SpriteRenderer>> objects;
    std::shared_ptr<engine::Texture> tex;

protected:
    void OnEnable() override;
};
