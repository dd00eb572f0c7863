#pragma once

namespace engine {
class GameObject;
}

class LevelLadderPanel;

/// The look of the level ladder: a card with a scrolling ladder of 30 steps, the boy's figure,
/// a box for the gifts of a level and a close button. Built closed.
namespace LevelLadderView {

constexpr int STEPS = 30;

LevelLadderPanel& Build(engine::GameObject& panelCanvas);

}  // namespace LevelLadderView
