#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}
class WorldObject;

/// Builds Bimbly, the cut-out boy, from the figure layouts (assets/figures/boy.json and
/// chair.json): one SpriteRenderer per part in the layout's hierarchy, a box collider and a
/// WorldObject on every touchable part (head, body, arms, legs, chair), the animator with
/// assets/anim/boy.json, the pupils that follow "MouseX"/"MouseY" and the mouth that opens
/// with the mouth bone's turn.
///
///   BimblyFigure::Parts boy = BimblyFigure::Build(room);
///   boy.head->ActionOnClick.Subscribe(player, [player] { player->OnHeadClicked(); });
class BimblyFigure {
public:
    struct Desc {
        std::string figure = "figures/boy.json";
        std::string chair = "figures/chair.json";  // empty: no chair
        std::string controller = "anim/boy.json";
        /// Added to every part's z to give its sorting order.
        int sortingBase = 0;
    };

    /// What was built. The touchable parts carry a WorldObject each; their click actions are
    /// left for the scene to bind.
    struct Parts {
        engine::Ref<engine::GameObject> root;  // "Bimbly": holds the animator
        engine::Ref<engine::Animator> animator;
        engine::Ref<engine::GameObject> mouth;  // the bone lip-sync turns about z
        engine::Ref<WorldObject> head, body, leftArm, rightArm, leftLeg, rightLeg, chair;
    };

    /// Builds under `parent`, with the figure's feet at the parent's origin.
    static Parts Build(engine::GameObject& parent, const Desc& desc);
    static Parts Build(engine::GameObject& parent) { return Build(parent, Desc{}); }

    /// The part names that get a collider, with the touch trigger each one stands for.
    struct Touchable {
        const char* part;
        const char* trigger;
    };
    static const std::vector<Touchable>& TouchableParts();
};
