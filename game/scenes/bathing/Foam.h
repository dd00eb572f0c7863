#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics2d/ContactListener2D.h"
#include "engine/render/SpriteRenderer.h"

/// One soap bubble on the boy: the soap touching it while it is hidden makes it grow, the
/// shower's water touching it while it shows makes it shrink away. Its contact area is the
/// sensor on its own object.
class Foam : public engine::Component, public engine::ContactListener2D {
public:
    /// Seconds before a bubble starts to grow or shrink: a random wait in this range.
    static constexpr float SHORTEST_WAIT = 0.1f;
    static constexpr float LONGEST_WAIT = 0.3f;
    /// Seconds a bubble takes to grow or shrink.
    static constexpr float CHANGE_SECONDS = 0.3f;

    /// Range of the size a soaped bubble grows to (uniform scale).
    float minSize = 1.0f;
    float maxSize = 1.5f;
    /// Its picture: shown while the bubble is there. Taken from its object when unset.
    engine::Ref<engine::SpriteRenderer> renderer;

    bool IsShowing() const;
    /// Washed away: hidden, back to scale 1, one bubble fewer.
    void HideFoam();

    void OnTriggerEnter2D(engine::Collider2D& own, engine::Collider2D& other) override;

protected:
    void OnStart() override;

private:
    void Soaped();
    void Washed();
    float Wait();
};
