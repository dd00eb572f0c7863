#pragma once
#include <functional>
#include <glm/vec4.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

/// Something in the world the child touches: clicked, held, dragged within a box and sent back
/// to its resting place, hidden and shown. PlayerInput finds it under the finger and calls it.
class WorldObject : public engine::Component {
public:
    /// May be dragged (what CanDrag returns).
    bool isDragable = false;
    /// Clicked on every frame the finger rests on it.
    bool isHoldable = false;
    /// Where a drag keeps the object (x and y); an empty box leaves it free.
    engine::Box bounds;
    /// The part Hide and Show switch off and on.
    engine::Ref<engine::GameObject> visiblePart;
    /// The resting place the object flies back to on release.
    engine::Ref<engine::GameObject> fallback;
    engine::Event<> ActionOnClick;
    engine::Event<> ActionOnSelected;
    engine::Event<> ActionOnShowcase;
    /// Distance from the camera at which the drag started.
    float hitDistance = 0.0f;
    /// Picture given to the visible part's renderers on Show (asset path); empty keeps theirs.
    std::string Texture;
    /// Tint given to the visible part's renderers on Show.
    glm::vec4 TextureColor{1.0f};

    /// Seconds the flight home and the turn home take on release.
    static constexpr float RETURN_MOVE_SECONDS = 0.5f;
    static constexpr float RETURN_ROTATE_SECONDS = 0.2f;

    virtual void OnClick();
    virtual void Drag(const engine::Ray& ray);
    virtual void InitDrag(const engine::Ray& ray, float hitDistance);
    virtual void OnRelease();
    virtual void OnRelease(std::function<void()> onComplete);
    virtual void OnSelected();
    virtual void Hide();
    virtual void Show();
    virtual bool CanDrag();

    /// Flies to dest's position in 0.5 s, then turns to its rotation in 0.2 s. Without a
    /// destination nothing happens and onComplete is never called.
    void MoveTo(engine::GameObject* dest, std::function<void()> onComplete);
    void MoveTo(engine::GameObject* dest, float moveDuration, float rotateDuration, std::function<void()> onComplete);
    /// Stops the flight or turn in progress, if any.
    void StopMovement();
};
