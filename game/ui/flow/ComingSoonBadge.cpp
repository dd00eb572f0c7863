/*
 * Creates the picture hidden, then shows or hides it by asking ComingSoon about the stored scene
 * name. The component sits on the parent, not on the picture, so hiding the picture leaves the
 * badge itself active.
 */
#include "game/ui/flow/ComingSoonBadge.h"

#include "engine/ui/Image.h"
#include "game/ui/UiBuild.h"
#include "game/ui/flow/ComingSoon.h"

ComingSoonBadge& ComingSoonBadge::Add(engine::GameObject& parent, const std::string& scene, glm::vec2 size, glm::vec2 offset) {
    engine::Image* picture = UiBuild::ArtElement(parent, "ComingSoon", ComingSoon::PICTURE, {0.5f, 0.5f}, size, offset);
    return parent.AddComponent<ComingSoonBadge>([&](ComingSoonBadge& b) {
        b.badge = picture ? &picture->Host() : nullptr;
        b.scene_ = scene;
        // Stays hidden until OnStart or SetScene calls Apply.
        if (picture) picture->Host().SetActive(false);
    });
}

void ComingSoonBadge::SetScene(const std::string& scene) {
    scene_ = scene;
    Apply();
}

void ComingSoonBadge::OnStart() { Apply(); }

void ComingSoonBadge::Apply() {
    if (engine::GameObject* picture = badge.Get()) picture->SetActive(!ComingSoon::IsPlayable(GetRuntime(), scene_));
}
