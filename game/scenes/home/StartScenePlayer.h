#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/ScopedSubscription.h"
#include "game/character/BasePlayer.h"
#include "game/character/ClipBag.h"
#include "game/character/MenuAudioPlayer.h"
#include "game/character/TalkControl.h"
#include "game/character/VoiceRepeater.h"
#include "game/foundation/providers/IHomeCharacter.h"
#include "game/world/WorldObject.h"

/// Bimbly in his room: follows the finger with his eyes, reacts to touches on each body part
/// and on his chair, listens and talks back through the voice repeater, turns drowsy when left
/// alone (the helper hand then invites the child back) and while a panel is open.
class StartScenePlayer : public BasePlayer<StartScenePlayer>, public IHomeCharacter, public IRepeaterPause {
public:
    /// The helper hand shows this long after he turns drowsy.
    static constexpr float HAND_DELAY = 2.0f;
    /// A panel makes him drowsy this long after it opens.
    static constexpr double FORCE_UNINTERACTABLE_DELAY = 0.3;

    engine::Ref<VoiceRepeater> repeater;
    engine::Ref<TalkControl> talkControl;
    /// The helper hand points here.
    engine::Ref<WorldObject> body;
    float maxUninteractableTime = 10.0f;
    float uninteractableTimer = -1.0f;
    float lookResetSpeed = 3.0f;
    glm::vec2 lookCoordinates{0.0f};
    glm::vec2 destinationCoordinates{0.0f};
    float maxDelayRepeater = 1.0f;
    float delayRepeater = -1.0f;
    float handDelay = -1.0f;
    /// His hello when he greets.
    std::shared_ptr<engine::AudioClip> helloClip;
    /// His "hooray" at a level-up.
    std::shared_ptr<engine::AudioClip> cheerClip;
    /// His own sound takes for each touch reaction, by trigger ("Head", "Chair"...).
    std::map<std::string, ClipBag> reactionSounds;

    StartScenePlayer() { Initialize(this); }

    bool Interactable() const;
    void Interactable(bool value);
    void ActivateAnimator(bool value) override;

    void OnHeadClicked();
    void OnChestClicked();
    void OnRightArmClicked();
    void OnLeftArmClicked();
    void OnRightLegClicked();
    void OnLeftLegClicked();
    void OnChairClicked();
    void ResetAllTriggers();

    void OnScreenTouchDown(glm::vec3 position, WorldObject* dragged);
    void SetForceUninteractable() override;
    /// A happy bounce and his cheer.
    void Cheer() override;

    void PlayAudio(std::shared_ptr<engine::AudioClip> clip) override;
    void PlayAudio(std::shared_ptr<engine::AudioClip> clip, float delay) override;
    void DisableRepeaterTemporarily(const engine::AudioClip* clip, float delay);
    /// A UI sound pauses the repeater like his own, but for the celebration after a dialog.
    void DisableRepeaterTemporarily(std::shared_ptr<engine::AudioClip> clip, float delay) override;
    /// After a dialog the child closed, the UI sounds of this many seconds (the coins' clinks)
    /// leave him listening: that is when a child cheers or says thank you.
    static constexpr double CELEBRATION = 2.0;

    void RegisterRepeater();
    void UnRegisterRepeater();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void SetBackPress() override;
    void PlayBGM() override;

private:
    void React(const char* trigger);
    void RestartIdleCountdown() { uninteractableTimer = maxUninteractableTime; }
    void UpdateLook(float dt);
    void TraceLook();
    void TraceSound(const engine::AudioClip* clip);
    engine::Routine ForceUninteractable();
    /// One part a frame, once the room is drawn: the parts his cheer turns (his body and all on
    /// it) get their turn pictures ready, so the level-up's first frames only turn them.
    void PrepareCheerTurns();

    /// Seconds in the room before that starts: the scene's first drawn frame has kept its art.
    static constexpr double CHEER_TURNS_AFTER = 0.5;
    double startedAt_ = 0.0;
    std::size_t cheerTurnsPrepared_ = 0;
    bool cheerTurnsDone_ = false;

    static constexpr float LOOK_TRACE_STEP = 0.1f;
    /// The frame ActivateAnimator(false) froze him; 0 when he was never frozen.
    std::uint64_t frozenAtFrame_ = 0;
    /// Game time until which UI sounds leave him listening.
    double celebrationEnds_ = -1.0;
    glm::vec2 tracedLook_{0.0f};
    engine::ScopedSubscription screenTouchDown_;
    std::array<engine::ScopedSubscription, 6> repeaterListeners_;

    void OnStartListen();
    void OnListening() { RestartIdleCountdown(); }
    void OnStartTalking();
    void OnEndTalking();
    void OnTalking(float) { RestartIdleCountdown(); }
    void OnTalkingLevelMute(float) { RestartIdleCountdown(); }
};
