#include "game/ads/screens/RewardedClip.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Runtime.h"
#include "game/ads/screens/ScreenSound.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/panels/ButtonSound.h"
#include "game/ui/panels/PanelManager.h"

namespace {
// His reactions from the room, strung into a dance: tickle, wave, hop, wobble, giggle, bounce.
constexpr const char* STEPS[] = {"Chest", "RightHand", "LeftLeg", "RightLeg", "Head", "Chair", "LeftHand"};
constexpr int STEP_COUNT = static_cast<int>(sizeof(STEPS) / sizeof(STEPS[0]));
// A bubble takes this long to rise across the stage (world units, 9 tall).
constexpr float RISE_SECONDS = 4.0f;
constexpr float STAGE_HEIGHT = 9.0f;
}  // namespace

void RewardedClip::OnCreate() { SetShown(false); }

bool RewardedClip::IsOpen() const {
    const engine::GameObject* p = panel.Get();
    return p && p->ActiveSelf();
}

void RewardedClip::SetShown(bool shown) {
    if (shown) cover_.Cover(sortingOrder);
    else cover_.Uncover();
    if (engine::GameObject* p = panel.Get()) p->SetActive(shown);
    if (engine::GameObject* s = stage.Get()) s->SetActive(shown);
}

void RewardedClip::Show(std::function<void(bool)> onClosed) {
    if (onClosed) onClosed_.push_back(std::move(onClosed));
    if (IsOpen()) return;
    elapsed_ = 0.0f;
    stepsDanced_ = 0;
    // On the stack before the room is held still: the home character still sees a panel open.
    if (PanelManager* panels = PanelManager::Instance()) panels->Add(this);
    SetShown(true);
    if (engine::Animator* a = boy.Get()) a->Play("Hello");
    ScreenSound::Start(speaker.Get(), tune);
    FloatBubbles();
    if (engine::Image* fill = progressFill.Get()) fill->FillAmount(0.0f);
    GetRuntime().GetTrace().Write("ad_screen", {{"screen", "rewarded_clip"}, {"result", "shown"}});
}

void RewardedClip::OnUpdate() {
    if (!IsOpen()) return;
    elapsed_ += static_cast<float>(GetRuntime().GetTime().DeltaTime());
    if (engine::Image* fill = progressFill.Get()) fill->FillAmount(elapsed_ / CLIP_SECONDS);
    Dance();
    FloatBubbles();
    if (elapsed_ >= CLIP_SECONDS) Finish(true);
}

void RewardedClip::Dance() {
    const int due = static_cast<int>(elapsed_ / STEP_SECONDS);
    if (due <= stepsDanced_) return;
    stepsDanced_ = due;
    if (engine::Animator* a = boy.Get()) a->SetTrigger(STEPS[(due - 1) % STEP_COUNT]);
}

void RewardedClip::FloatBubbles() {
    // Each bubble rises from below the stage on its own beat and sways as it goes; worked out
    // from the time alone, so a frame costs the same however long the clip has played.
    const float count = static_cast<float>(std::max<std::size_t>(bubbles.size(), 1));
    for (std::size_t i = 0; i < bubbles.size(); ++i) {
        engine::GameObject* bubble = bubbles[i].Get();
        if (!bubble) continue;
        const float phase = std::fmod(elapsed_ / RISE_SECONDS + static_cast<float>(i) / count, 1.0f);
        const float sway = 0.35f * std::sin(6.2831853f * (phase * 1.5f + static_cast<float>(i) * 0.37f));
        bubble->transform.LocalPosition({sway, phase * (STAGE_HEIGHT + 1.0f) - 0.5f, 0.0f});
    }
}

void RewardedClip::Finish(bool watchedToEnd) {
    if (!IsOpen()) return;
    if (!watchedToEnd) PlayButtonSound();
    SetShown(false);
    ScreenSound::Stop(speaker.Get());
    if (PanelManager* panels = PanelManager::Instance()) panels->Remove(this);
    GetRuntime().GetTrace().Write("ad_screen", {{"screen", "rewarded_clip"}, {"result", watchedToEnd ? "watched" : "cut_short"}});
    for (std::function<void(bool)>& closed : std::exchange(onClosed_, {})) closed(watchedToEnd);
}
