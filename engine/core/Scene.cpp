/*
 * Keeps a scene's objects in one flat owning list, while parent links live in the transforms.
 * Objects enter through CreateObject() or Adopt() and can leave alive through Release(), which
 * hands ownership to the caller.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(std::string name, Runtime& runtime) : name_(std::move(name)), runtime_(runtime) {}

Scene::~Scene() {
    // Children first, so no object outlives its parent's bookkeeping.
    while (!objects_.empty()) objects_.pop_back();
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    // A child is stored in its parent's scene, even when another scene was asked to create it.
    Scene& home = parent ? parent->OwnerScene() : *this;
    auto object = std::make_unique<GameObject>(std::move(name), home);
    GameObject& ref = *object;
    home.objects_.push_back(std::move(object));
    if (parent) ref.transform.SetParent(&parent->transform, false);
    return ref;
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& o : objects_)
        if (!o->transform.Parent()) roots.push_back(o.get());
    return roots;
}

GameObject* Scene::Find(std::string_view name) const {
    for (const auto& o : objects_)
        if (o->Name() == name && !o->IsBeingDestroyed()) return o.get();
    return nullptr;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) { objects_.push_back(std::move(object)); }

std::unique_ptr<GameObject> Scene::Release(const GameObject& object) {
    auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& o) { return o.get() == &object; });
    if (it == objects_.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    // Erasing keeps the others in creation order, which Objects() and Find() rely on; an object
    // not held here gives nullptr above.
    objects_.erase(it);
    return owned;
}

}  // namespace engine
