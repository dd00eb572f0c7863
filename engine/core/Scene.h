#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Runtime;

/// A set of objects loaded together. Owns its objects; the hierarchy is kept by their transforms.
class Scene {
public:
    Scene(std::string name, Runtime& runtime);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    Runtime& GetRuntime() const { return runtime_; }

    /// Creates an active object; with a parent it becomes that parent's last child.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    /// Every object in creation order, children included.
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }
    /// Objects without a parent, in creation order.
    std::vector<GameObject*> RootObjects() const;
    /// First object with this name, searching the whole scene; nullptr when missing.
    GameObject* Find(std::string_view name) const;

private:
    friend class GameObject;
    friend class Runtime;
    friend class SceneManager;

    void Adopt(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Release(const GameObject& object);

    std::string name_;
    Runtime& runtime_;
    std::vector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace engine
