#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Runtime;

/// Objects made from a builder registered under a name: a scene registers what it will copy
/// (a brush model, a paste blob) and instantiates it wherever the game makes a copy.
///
///   ObjectTemplates::For(runtime).Register("MintGlue", BuildMintGlue);
///   GameObject* blob = ObjectTemplates::For(runtime).Instantiate("MintGlue", brushHead);
class ObjectTemplates {
public:
    /// Fills a fresh object (components, children); the object already carries the template's name.
    using Builder = std::function<void(GameObject&)>;

    /// The templates of this run.
    static ObjectTemplates& For(Runtime& runtime);

    /// Registers (or replaces) the builder called `name`.
    void Register(std::string name, Builder builder);
    bool Has(std::string_view name) const;
    /// A new child of `parent`, at its local origin, named and built by the template; nullptr
    /// (and a log line) when no template has that name.
    GameObject* Instantiate(std::string_view name, GameObject& parent) const;

private:
    std::map<std::string, Builder, std::less<>> builders_;
};

}  // namespace engine
