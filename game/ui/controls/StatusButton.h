#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/ui/Image.h"
#include "game/foundation/FillProgress.h"
#include "game/foundation/Provided.h"

/// The button of activity scenes that shows the scene's progress as a filling heart; tapping
/// it opens the activities panel. Hidden in the home scene and where a scene has no progress.
class StatusButton : public engine::Component {
public:
    /// Heart punch on each change (not restarted while one is playing).
    static constexpr float PUNCH_STRENGTH = 0.3f;
    static constexpr float PUNCH_SECONDS = 1.0f;
    static constexpr int PUNCH_VIBRATO = 2;
    static constexpr float PUNCH_ELASTICITY = 0.5f;

    static StatusButton* Instance() { return Provided<StatusButton>(); }

    engine::Ref<FillProgress> _refFillProgress;
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::GameObject> button;
    engine::Ref<engine::Image> heart;
    bool animInProgress = false;

    /// Shows `refProgress` (or hides the button when there is none) and follows its changes.
    void AttachActivity(FillProgress* refProgress);
    void OnStatusChange();
    /// Opens the activities panel.
    void OpenStatusPanel();
    void Show();
    void Hide();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    FillProgress* RefFillProgress() const { return _refFillProgress.Get(); }
    void RefFillProgress(FillProgress* value);
    void Fill();

    engine::ScopedSubscription startScene_;
    engine::ScopedSubscription activityScene_;
};
