#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

/// Position, rotation and scale of an object relative to its parent; the hierarchy
/// itself (parent and ordered children) lives here too. Angles are in degrees.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& Owner() const { return owner_; }

    glm::vec3 LocalPosition() const { return localPosition_; }
    void LocalPosition(glm::vec3 value) { localPosition_ = value; }
    glm::quat LocalRotation() const { return localRotation_; }
    void LocalRotation(glm::quat value) { localRotation_ = value; }
    /// Euler angles in degrees (x, y, z), applied z, then x, then y.
    glm::vec3 LocalEulerAngles() const;
    void LocalEulerAngles(glm::vec3 degrees);
    glm::vec3 LocalScale() const { return localScale_; }
    void LocalScale(glm::vec3 value) { localScale_ = value; }

    glm::vec3 Position() const;
    void Position(glm::vec3 world);
    glm::quat Rotation() const;
    void Rotation(glm::quat world);
    glm::vec3 EulerAngles() const;
    void EulerAngles(glm::vec3 degrees);
    /// Product of the scales up the hierarchy (ignores rotation skew).
    glm::vec3 LossyScale() const;

    glm::mat4 LocalMatrix() const;
    glm::mat4 LocalToWorld() const;
    glm::mat4 WorldToLocal() const;
    glm::vec3 TransformPoint(glm::vec3 local) const;
    glm::vec3 InverseTransformPoint(glm::vec3 world) const;
    glm::vec3 Up() const;
    glm::vec3 Forward() const;

    Transform* Parent() const { return parent_; }
    /// Keeps the world position, rotation and scale when worldPositionStays is true.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& Children() const { return children_; }
    std::size_t ChildCount() const { return children_.size(); }
    Transform* GetChild(std::size_t index) const;
    /// Child by slash-separated path of names, e.g. "Face/Mouth"; nullptr when missing.
    Transform* Find(std::string_view path) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(1u << 30)); }
    bool IsChildOf(const Transform& other) const;

private:
    friend class GameObject;
    friend class Runtime;
    void DetachFromParent();

    GameObject& owner_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine
