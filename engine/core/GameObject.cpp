/*
 * Keeps an object's components, its cached active flag and its owning scene in step with the
 * transform tree. A change of the own flag or of the parent runs RefreshActivationRecursive, which
 * works from the top down because each object reads its parent's cached flag. Destruction first
 * marks a subtree, and marked components are erased in a separate step.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(std::string name, Scene& scene) : transform(*this), name_(std::move(name)), scene_(&scene) {}

GameObject::~GameObject() {
    transform.DetachFromParent();
    // Children are not owned here; clearing their parent pointer keeps them from pointing at a
    // dead transform.
    for (Transform* child : transform.children_) child->parent_ = nullptr;
}

Runtime& GameObject::GetRuntime() const { return scene_->GetRuntime(); }

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    RefreshActivationRecursive();
}

void GameObject::RefreshActivationRecursive() {
    const Transform* parent = transform.Parent();
    activeInHierarchy_ = activeSelf_ && (!parent || parent->Owner().activeInHierarchy_);
    const bool active = activeInHierarchy_;
    // Indexed, with the size read again each round, because a hook may add components and
    // reallocate the vector.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        // Deactivating an object stops the routines of its components.
        if (!active) GetRuntime().GetRoutines().StopAll(c);
        c.RefreshActivation();
    }
    // A copy, so a hook that reparents a child does not disturb this loop.
    const std::vector<Transform*> children = transform.Children();
    for (Transform* child : children) child->Owner().RefreshActivationRecursive();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    // Set before configure and OnCreate run, since the component's methods use the host without a
    // null check.
    component->host_ = this;
    components_.push_back(std::move(component));
}

void GameObject::Created(Component& component) {
    Runtime& runtime = GetRuntime();
    runtime.Guarded(component, "OnCreate", [&] { component.OnCreate(); });
    // OnCreate may have destroyed the component, which then must not get OnEnable.
    if (!component.destroyed_) component.RefreshActivation();
}

GameObject* GameObject::FindChild(std::string_view path) const {
    Transform* t = transform.Find(path);
    return t ? &t->Owner() : nullptr;
}

GameObject& GameObject::CreateChild(std::string name) { return scene_->CreateObject(std::move(name), this); }

void GameObject::OnParentChanged() {
    Transform* parent = transform.Parent();
    if (parent && &parent->Owner().OwnerScene() != scene_) {
        Scene& target = parent->Owner().OwnerScene();
        std::vector<GameObject*> subtree{this};
        // The list grows while it is walked, so it ends up holding every descendant, parents
        // before children; indexing survives the reallocations.
        for (std::size_t i = 0; i < subtree.size(); ++i)
            for (Transform* child : subtree[i]->transform.Children()) subtree.push_back(&child->Owner());
        for (GameObject* object : subtree) {
            // The old scene gives up ownership before scene_ is switched, because scene_ is what
            // finds that old owner.
            target.Adopt(object->scene_->Release(*object));
            object->scene_ = &target;
        }
    }
    RefreshActivationRecursive();
}

void GameObject::MarkDestroyRecursive() {
    // An object already marked ends the descent, so its subtree is not walked twice.
    if (IsBeingDestroyed()) return;
    MarkBeingDestroyed();
    for (Transform* child : transform.Children()) child->Owner().MarkDestroyRecursive();
}

void GameObject::RemoveDestroyedComponents() {
    std::erase_if(components_, [](const std::unique_ptr<Component>& c) { return c->destroyed_; });
}

}  // namespace engine
