/*
 * Keeps one builder per name for the run; Instantiate first creates the named child under its
 * parent, then lets the builder fill it in place.
 */
#include "engine/core/ObjectTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

ObjectTemplates& ObjectTemplates::For(Runtime& runtime) { return runtime.PerRun<ObjectTemplates>(); }

void ObjectTemplates::Register(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }

bool ObjectTemplates::Has(std::string_view name) const { return builders_.find(name) != builders_.end(); }

GameObject* ObjectTemplates::Instantiate(std::string_view name, GameObject& parent) const {
    const auto found = builders_.find(name);
    // An empty builder counts as missing, since calling it would throw; Has still answers true for
    // its name.
    if (found == builders_.end() || !found->second) {
        Log::Warning("templates", "no template called '" + std::string(name) + "'; nothing made");
        return nullptr;
    }
    GameObject& made = parent.CreateChild(std::string(name));
    found->second(made);
    return &made;
}

}  // namespace engine
