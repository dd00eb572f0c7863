#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

/// Base of everything that lives in a scene. Carries a life token that weak
/// references watch, so a handle never outlives its target.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Watched by Ref<T> and by event listeners; expires when the object is deleted.
    std::weak_ptr<const void> LifeToken() const { return life_; }
    /// Unique for the whole run; never reused.
    std::uint64_t InstanceId() const { return id_; }
    /// True once Destroy was asked for; the object still exists until the end of the frame.
    bool IsBeingDestroyed() const { return beingDestroyed_; }

protected:
    void MarkBeingDestroyed() { beingDestroyed_ = true; }

private:
    std::shared_ptr<const char> life_;
    std::uint64_t id_;
    bool beingDestroyed_ = false;
};

}  // namespace engine
