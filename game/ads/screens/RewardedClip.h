#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/ads/screens/ScreenCover.h"
#include "game/foundation/IGenericPanelControl.h"

/// The boy's rewarded clip: twelve seconds of his bubble dance to a little tune, a bar that
/// fills as it plays, and a small close button a grown-up may use to cut it short. It closes
/// by itself at its end; `onClosed(true)` then, `onClosed(false)` when it was cut short.
class RewardedClip : public engine::Component, public IGenericPanelControl {
public:
    static constexpr float CLIP_SECONDS = 12.0f;
    /// One dance step every this many seconds.
    static constexpr float STEP_SECONDS = 1.5f;

    engine::Ref<engine::GameObject> panel;
    /// The canvas order of the screen: whatever draws before it is hidden while it shows.
    int sortingOrder = 0;
    engine::Ref<engine::GameObject> stage;
    engine::Ref<engine::Image> progressFill;
    engine::Ref<engine::Animator> boy;
    engine::Ref<engine::AudioSource> speaker;
    std::shared_ptr<engine::AudioClip> tune;
    /// Bubbles that rise around him, on the stage.
    std::vector<engine::Ref<engine::GameObject>> bubbles;

    /// Plays the clip (a request while it plays gets the same ending).
    void Show(std::function<void(bool watchedToEnd)> onClosed);
    /// The close button: cuts the clip short.
    void Close() { Finish(false); }
    /// Seconds played so far.
    float Elapsed() const { return elapsed_; }

    void OpenPanel() override {}
    /// The back key: cuts it short, like the close button.
    void ClosePanel() override { Close(); }
    bool IsOpen() const override;
    bool AffectsSceneAudio() const override { return true; }
    void AffectsSceneAudio(bool) override {}
    bool MoveForward() const override { return true; }
    void MoveForward(bool) override {}

protected:
    void OnCreate() override;
    void OnDestroy() override { cover_.Uncover(); }
    void OnUpdate() override;

private:
    ScreenCover cover_;
    void SetShown(bool shown);
    void Finish(bool watchedToEnd);
    void Dance();
    void FloatBubbles();

    float elapsed_ = 0.0f;
    int stepsDanced_ = 0;
    std::vector<std::function<void(bool)>> onClosed_;
};
