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
#include "engine/ui/Text.h"
#include "game/ads/screens/ScreenCover.h"
#include "game/foundation/IGenericPanelControl.h"

/// The "little break" card the simulated ad networks show between pieces of play: the boy
/// waves over a friendly card, a short jingle plays, a big number counts the seconds down, and
/// only then does the close button appear. Every waiting `onClosed` runs once, after the close.
class BreakCard : public engine::Component, public IGenericPanelControl {
public:
    /// Seconds before the close button appears.
    static constexpr float COUNTDOWN_SECONDS = 5.0f;

    /// Switched on while the card shows (the card and the boy's stage).
    engine::Ref<engine::GameObject> panel;
    /// The canvas order of the screen: whatever draws before it is hidden while it shows.
    int sortingOrder = 0;
    engine::Ref<engine::GameObject> stage;
    engine::Ref<engine::Text> countdownText;
    engine::Ref<engine::GameObject> countdownBadge;
    engine::Ref<engine::GameObject> closeButton;
    engine::Ref<engine::Animator> boy;
    engine::Ref<engine::AudioSource> speaker;
    std::shared_ptr<engine::AudioClip> jingle;

    /// Shows the card (a request while it shows waits for the same close).
    void Show(std::function<void()> onClosed);
    /// The close button: closes once the countdown is over, else does nothing.
    void Close();
    bool CanClose() const { return IsOpen() && remaining_ <= 0.0f; }
    /// Whole seconds left on the countdown, as shown.
    int SecondsLeft() const;

    void OpenPanel() override {}
    /// The back key: the same as the close button.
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
    void ShowCountdown();
    void SetShown(bool shown);

    float remaining_ = 0.0f;
    float elapsed_ = 0.0f;
    std::size_t movesDone_ = 0;
    std::vector<std::function<void()>> onClosed_;
};
