#include "game/character/BasePlayer.h"

#include "engine/core/Scene.h"
#include "game/foundation/providers/IActivitiesPanel.h"

FillProgress* FindActivityProgress(engine::Runtime& runtime, const std::string& name) {
    if (IActivitiesPanel* activities = runtime.Get<IActivitiesPanel>())
        if (FillProgress* progress = activities->GetActivityProgress(name)) return progress;
    // A scene may carry a value of its own that the panel does not list.
    engine::SceneManager& scenes = runtime.GetScenes();
    for (engine::Scene* scene : {&scenes.PersistentScene(), &scenes.ActiveScene()})
        for (const auto& object : scene->Objects())
            if (object->Name() == name)
                if (auto* progress = object->GetComponent<ActivityProgress>()) return progress;
    return nullptr;
}
