#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

#include "engine/core/Ref.h"
#include "game/economy/NonConsumableObject.h"
#include "game/scenes/common/ActivityScenePlayer.h"

/// Bimbly on his yoga mat, to calm music. The child picks a pose or a massage in the shop and
/// presses play: he stands at the height for poses or lies down at the height for the massage
/// and plays the state named like the item. The time he spends in a pose fills the activity
/// in steps (a little over 15 s from empty to full). While he rests his eyes follow the finger;
/// during the massage the tool stroked over him soothes or tickles him.
class YogaScenePlayer : public ActivityScenePlayer<YogaScenePlayer> {
public:
    /// Seconds of poses that fill the activity from empty to full.
    static constexpr float SECONDS_TO_FILL = 15.0f;
    static constexpr float MUSIC_VOLUME = 0.3f;

    /// Local height of his figure for the poses and for the massage.
    float exerciesPos = 0.0f;
    float massasgePos = 0.0f;
    /// The massage is the activity in progress.
    bool isMassage = false;
    /// His giggle when the feather starts to tickle him.
    std::shared_ptr<engine::AudioClip> giggleClip;

    YogaScenePlayer() { Initialize(this); }

    /// The pose or massage chosen last.
    NonConsumableObject* SelectedObj() const { return selectedObj_.Get(); }
    void SelectedObj(NonConsumableObject* item) { selectedObj_ = item; }
    void SetActivity(NonConsumableObject* activity) { SelectedObj(activity); }
    /// The play button: plays the chosen item when the shop shows its collection; buys it
    /// first when it is not owned; the massage played again only soothes him.
    void PlaySelectedActivity();
    /// Sets the trigger `anim` unless that state plays already.
    void PlayAnim(const std::string& anim) override;
    void OnTickling();
    void OnRelaxing();

    void OnScreenTouchDown(glm::vec3 position, WorldObject* dragged) override;
    void OnScreenTouchUp(glm::vec3 position) override;

protected:
    void OnUpdate() override;
    void PlayBGM() override;

private:
    /// He stands (or lies) at this local height.
    void PlaceAt(float height);
    /// The finger (pixels) is over his figure.
    bool OverHim(glm::vec3 position) const;

    engine::Ref<NonConsumableObject> selectedObj_;
};
