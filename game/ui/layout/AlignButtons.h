#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/ui/RectTransform.h"

/// Moves a button bar between two heights: down in the home scene, up in the activity scenes.
class AlignButtons : public engine::Component {
public:
    float moveUpVal = 0.0f;
    float moveDownVal = 0.0f;
    engine::Ref<engine::RectTransform> Panel;

    /// Only the height changes.
    void MoveUp();
    void MoveDown();

protected:
    void OnStart() override;

private:
    engine::ScopedSubscription startScene_, activityScene_;
};
