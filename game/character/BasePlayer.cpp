#include "game/character/BasePlayer.h"

#include "engine/core/Scene.h"

BasePlayerServices& BasePlayerServices::Hooks() {
    static BasePlayerServices services;
    return services;
}

FillProgress* BasePlayerServices::FindActivityProgress(const std::string& name) {
    if (const auto& get = Hooks().GetActivityProgress) return get(name);
    engine::Runtime& runtime = engine::Runtime::Current();
    engine::SceneManager& scenes = runtime.GetScenes();
    for (engine::Scene* scene : {&scenes.PersistentScene(), &scenes.ActiveScene()})
        for (const auto& object : scene->Objects())
            if (object->Name() == name)
                if (auto* progress = object->GetComponent<ActivityProgress>()) return progress;
    return nullptr;
}
