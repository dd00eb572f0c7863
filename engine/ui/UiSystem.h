#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/System.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Canvas;
class Component;
class Graphic;
class Runtime;

/// Interface input and drawing. In FramePhase::Input it turns the frame's pointer events into
/// presses, clicks and drags of the widgets; as a screen layer of the render system it draws
/// the canvases over the world, by sorting order, each in hierarchy order.
///
/// World input asks it first: `IsPointerOverUi(p)` (a touch there belongs to the interface)
/// and `PressStartedOverUi()` (the press held now began on the interface), so touches on
/// buttons never reach the world. From game code: `engine::UiSystem::Find()`.
class UiSystem : public System, public ScreenLayer {
public:
    explicit UiSystem(Runtime& runtime);
    ~UiSystem() override;

    /// The interface system of the current runtime; nullptr when none is installed.
    static UiSystem* Find();

    void Step(FramePhase phase) override;
    void DrawLayer(Painter& painter) override;

    /// A raycast-target element of an active canvas is under the point, and no canvas group
    /// on its way up stops blocking touches.
    bool IsPointerOverUi(glm::vec2 screenPoint) const;
    /// The press being held now (or made this frame) started over the interface.
    bool PressStartedOverUi() const;
    /// An interface element was clicked by this frame's release (it may have closed its panel
    /// since, so the point is no longer over the interface).
    bool ClickedThisFrame() const;
    /// The topmost raycast target under the point; nullptr when none.
    Graphic* Raycast(glm::vec2 screenPoint) const;

    /// Pixels the finger must move before a press becomes a drag.
    float dragThreshold = 10.0f;

    /// Active root canvases in drawing order.
    std::vector<Canvas*> Canvases() const;

private:
    void HandleDown(glm::vec2 p);
    void HandleMove(glm::vec2 p);
    void HandleUp(glm::vec2 p);
    void CancelPress();

    Runtime& runtime_;
    struct PressState {
        bool active = false;
        bool overUi = false;
        bool dragging = false;
        glm::vec2 pressPosition{0.0f};
        glm::vec2 lastPosition{0.0f};
        Ref<Component> pressTarget;
        Ref<Component> dragTarget;
        Ref<Component> pressedElement;  // the graphic hit at the press
    } press_;
    bool lastPressOverUi_ = false;
    std::uint64_t processedFrame_ = 0;
    // The frame whose release last clicked an element, plus one (0: none yet).
    std::uint64_t clickedFrame_ = 0;
};

}  // namespace engine
