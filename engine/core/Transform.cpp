/*
 * Places an object in the world by chaining local position, rotation and scale through its
 * parents, and keeps the parent and child links of that tree. World values are worked out on
 * demand by walking up parent_, with nothing cached, so a change to an ancestor shows at the next
 * read and the cost grows with depth. World setters go the other way: they undo the parent's
 * transform and store a local value. parent_ and the parent's children_ describe the same link
 * from both ends and have to change together, and the walks end only because SetParent refuses
 * loops.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {
glm::quat FromEulerDegrees(glm::vec3 degrees) {
    const glm::vec3 r = glm::radians(degrees);
    // Yaw (y), then pitch (x), then roll (z) outermost-to-innermost: z applied first.
    return glm::quat_cast(glm::eulerAngleYXZ(r.y, r.x, r.z));
}

// Inverse of FromEulerDegrees, up to the choice among equivalent angles. GLM hands the angles back
// in y, x, z order, so they are put back into x, y, z and then wrapped into 0 up to, but not
// including, 360: -90 becomes 270.
glm::vec3 ToEulerDegrees(glm::quat q) {
    float y = 0, x = 0, z = 0;
    glm::extractEulerAngleYXZ(glm::mat4_cast(q), y, x, z);
    glm::vec3 d = glm::degrees(glm::vec3(x, y, z));
    for (int i = 0; i < 3; ++i) {
        if (d[i] < 0.0f) d[i] += 360.0f;
        // Has to follow the step above: a tiny negative angle such as -0.000001 plus 360 rounds to
        // exactly 360 in a float, and this turns it into 0.
        if (d[i] >= 360.0f) d[i] -= 360.0f;
    }
    return d;
}
}  // namespace

glm::vec3 Transform::LocalEulerAngles() const { return ToEulerDegrees(localRotation_); }
void Transform::LocalEulerAngles(glm::vec3 degrees) { localRotation_ = FromEulerDegrees(degrees); }

// Builds translation * rotation * scale, so a point is scaled first and moved last: with scale 2
// and position (5, 0, 0), the point (1, 0, 0) lands on (7, 0, 0).
glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_);
    m *= glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

glm::mat4 Transform::LocalToWorld() const {
    return parent_ ? parent_->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

glm::mat4 Transform::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

glm::vec3 Transform::TransformPoint(glm::vec3 local) const { return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f)); }

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
    return glm::vec3(WorldToLocal() * glm::vec4(world, 1.0f));
}

// The local position is a point in the parent's space, so the parent's scale and rotation act on
// it: under an unrotated parent at x = 10 with scale 2, local x = 3 gives world x = 16.
glm::vec3 Transform::Position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::Position(glm::vec3 world) { localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world; }

glm::quat Transform::Rotation() const { return parent_ ? parent_->Rotation() * localRotation_ : localRotation_; }

void Transform::Rotation(glm::quat world) {
    // Solves parent * local = world for local; quaternion products depend on order, so the inverse
    // must stand on the left.
    localRotation_ = parent_ ? glm::inverse(parent_->Rotation()) * world : world;
}

glm::vec3 Transform::EulerAngles() const { return ToEulerDegrees(Rotation()); }
void Transform::EulerAngles(glm::vec3 degrees) { Rotation(FromEulerDegrees(degrees)); }

glm::vec3 Transform::LossyScale() const { return parent_ ? parent_->LossyScale() * localScale_ : localScale_; }

glm::vec3 Transform::Up() const { return Rotation() * glm::vec3(0, 1, 0); }
glm::vec3 Transform::Forward() const { return Rotation() * glm::vec3(0, 0, 1); }

// Unlinks both ends and keeps the order of the remaining siblings. Local values stay as they are,
// so the world pose may change unless the caller restores it.
void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Hanging an object under itself or a descendant would close a loop, and the walks up parent_
    // would never end.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
    // The world values depend on the old parent, so they are read before the links change.
    const glm::vec3 worldPos = Position();
    const glm::quat worldRot = Rotation();
    const glm::vec3 worldScale = LossyScale();
    DetachFromParent();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        Position(worldPos);
        Rotation(worldRot);
        // Divides out the new parent's scale: world scale 6 under a parent of scale 2 gives local
        // 3. The floor avoids dividing by a parent scale of zero.
        const glm::vec3 parentScale = parent_ ? parent_->LossyScale() : glm::vec3(1.0f);
        localScale_ = worldScale / glm::max(parentScale, glm::vec3(1e-6f));
    }
    // Told last, when links and local values are final; a refused or unchanged parent returns
    // earlier without this call.
    owner_.OnParentChanged();
}

Transform* Transform::GetChild(std::size_t index) const {
    BIMBLY_ASSERT(index < children_.size(), "child index past the last child");
    return index < children_.size() ? children_[index] : nullptr;
}

// Goes one level down per name and takes the first child that matches. "Face/Mouth" looks for
// "Face" among the children, then for "Mouth" among that child's children. An empty path gives
// this transform itself.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* found = nullptr;
        for (const Transform* child : current->children_) {
            if (child->owner_.Name() == name) {
                found = child;
                break;
            }
        }
        current = found;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

int Transform::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

// The index counts places among the siblings left after this one is taken out: moving A to 1 in A,
// B, C gives B, A, C. Clamping sends negative values to the front and large ones to the end. A
// root has no sibling list and is left alone.
void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(s.size())));
    s.insert(s.begin() + static_cast<std::ptrdiff_t>(at), this);
}

// True for an ancestor at any depth, false for the transform itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* p = parent_; p; p = p->parent_)
        if (p == &other) return true;
    return false;
}

}  // namespace engine
