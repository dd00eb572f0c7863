#pragma once

namespace engine {

class Collider2D;

/// Implemented by components that react to touches of their object's 2D shapes. The physics
/// calls every component of the shape's object that implements it, after the fixed step in
/// which the touch began or ended (never from inside the step). A touch with a sensor on
/// either side is a trigger, otherwise a collision.
///
/// Inside a call the world is free: moving bodies, changing velocities and destroying objects
/// (through the runtime's deferred destroy) are all allowed. A shape switched off (or its
/// object deactivated) ends its touches: the shapes it touched hear an exit at the next step,
/// it hears none itself. A destroyed shape ends them without a call on either side.
class ContactListener2D {
public:
    virtual ~ContactListener2D() = default;
    /// `own` is this object's shape, `other` the one it touches; both valid for the call only.
    virtual void OnTriggerEnter2D(Collider2D& own, Collider2D& other) { (void)own, (void)other; }
    virtual void OnTriggerExit2D(Collider2D& own, Collider2D& other) { (void)own, (void)other; }
    virtual void OnCollisionEnter2D(Collider2D& own, Collider2D& other) { (void)own, (void)other; }
    virtual void OnCollisionExit2D(Collider2D& own, Collider2D& other) { (void)own, (void)other; }
};

}  // namespace engine
