#pragma once
#include <concepts>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class Runtime;

/// A named node of a scene: a Transform, an ordered list of components and an active flag.
class GameObject : public Object {
public:
    GameObject(std::string name, Scene& scene);
    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void Name(std::string value) { name_ = std::move(value); }
    const std::string& Tag() const { return tag_; }
    void Tag(std::string value) { tag_ = std::move(value); }
    int Layer() const { return layer_; }
    void Layer(int value) { layer_ = value; }

    bool ActiveSelf() const { return activeSelf_; }
    /// Kept up to date by every change of an object's own flag or parent: every component of
    /// every object asks it several times a frame.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    Scene& OwnerScene() const { return *scene_; }
    Runtime& GetRuntime() const;

    /// Adds a component; `configure` runs before its OnCreate, like values set in a scene.
    template <class T, class Configure>
        requires std::invocable<Configure, T&>
    T& AddComponent(Configure&& configure) {
        if constexpr (T::ONE_PER_OBJECT)
            BIMBLY_ASSERT(!GetComponent<T>(), "this kind of component is added only once to an object");
        auto owned = std::make_unique<T>();
        T& component = *owned;
        Attach(std::move(owned));
        configure(component);
        Created(component);
        return component;
    }
    template <class T>
    T& AddComponent() {
        return AddComponent<T>([](T&) {});
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) found.push_back(t);
        return found;
    }
    /// Depth-first, this object first; includes inactive children when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform.Children())
            if (T* t = child->Owner().template GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren<T>(found, includeInactive);
        return found;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform; t; t = t->Parent())
            if (T* c = t->Owner().template GetComponent<T>()) return c;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// Child object by slash-separated path of names; nullptr when missing.
    GameObject* FindChild(std::string_view path) const;
    /// Creates a child object (in this object's scene), active, at the local origin.
    GameObject& CreateChild(std::string name);

    Transform transform;

private:
    friend class Transform;
    friend class Scene;
    friend class Component;
    friend class Runtime;
    friend class SceneManager;

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (Transform* child : transform.Children()) child->Owner().template CollectInChildren<T>(out, includeInactive);
    }

    void Attach(std::unique_ptr<Component> component);
    void Created(Component& component);
    void OnParentChanged();
    void RefreshActivationRecursive();
    void MarkDestroyRecursive();
    void RemoveDestroyedComponents();
    using Object::MarkBeingDestroyed;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    Scene* scene_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
