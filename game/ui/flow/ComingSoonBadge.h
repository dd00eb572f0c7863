#pragma once
#include <glm/vec2.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

/// The coming-soon picture over a row, card or item whose scene has not landed: shown while
/// the scene is missing, hidden once it is there. Decided on the first frame (the scenes are
/// registered by then) and whenever the scene changes.
class ComingSoonBadge : public engine::Component {
public:
    /// The picture switched on and off.
    engine::Ref<engine::GameObject> badge;

    /// Puts the picture over the middle of `parent` (`size` in its units) and the badge on it.
    static ComingSoonBadge& Add(engine::GameObject& parent, const std::string& scene, glm::vec2 size, glm::vec2 offset = {0.0f, 0.0f});

    const std::string& Scene() const { return scene_; }
    void SetScene(const std::string& scene);

protected:
    void OnStart() override;

private:
    void Apply();

    std::string scene_;
};
