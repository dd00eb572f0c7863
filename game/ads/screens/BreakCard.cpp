/*
 * Runs a full-screen card that can be left only through Close, with a countdown and timed moves of
 * the boy. Show resets the clocks and opens the card, OnUpdate advances them while the panel is
 * active, and Close hides it and then runs the waiting callbacks. The panel's active state is the
 * open flag that these steps share.
 */
#include "game/ads/screens/BreakCard.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "engine/core/Runtime.h"
#include "game/ads/screens/ScreenSound.h"
#include "game/ui/panels/ButtonSound.h"
#include "game/ui/panels/PanelManager.h"

namespace {
/// After his hello he waves, then bounces: seconds into the card, and his trigger.
struct Move {
    float at;
    const char* trigger;
};
// Keep these in ascending time: OnUpdate stops at the first move that is not yet due.
constexpr Move MOVES[] = {{2.0f, "RightHand"}, {3.6f, "Chair"}};
}  // namespace

void BreakCard::OnCreate() { SetShown(false); }

bool BreakCard::IsOpen() const {
    const engine::GameObject* p = panel.Get();
    return p && p->ActiveSelf();
}

void BreakCard::SetShown(bool shown) {
    if (shown) cover_.Cover(sortingOrder);
    else cover_.Uncover();
    if (engine::GameObject* p = panel.Get()) p->SetActive(shown);
    if (engine::GameObject* s = stage.Get()) s->SetActive(shown);
}

void BreakCard::Show(std::function<void()> onClosed) {
    // Queued before the open check, so a second request joins the current showing without
    // restarting its countdown, and one close answers both.
    if (onClosed) onClosed_.push_back(std::move(onClosed));
    if (IsOpen()) return;
    remaining_ = COUNTDOWN_SECONDS;
    elapsed_ = 0.0f;
    movesDone_ = 0;
    // On the stack before the room is held still: the home character still sees a panel open.
    if (PanelManager* panels = PanelManager::Instance()) panels->Add(this);
    SetShown(true);
    if (engine::Animator* a = boy.Get()) a->Play("Hello");
    ScreenSound::Start(speaker.Get(), jingle);
    ShowCountdown();
    GetRuntime().GetTrace().Write("ad_screen", {{"screen", "break_card"}, {"result", "shown"}});
}

void BreakCard::OnUpdate() {
    if (!IsOpen()) return;
    const float dt = static_cast<float>(GetRuntime().GetTime().DeltaTime());
    elapsed_ += dt;
    if (remaining_ > 0.0f) {
        // Clamping to exactly zero lets this last pass swap the badge for the close button; later
        // frames skip the block.
        remaining_ = std::max(0.0f, remaining_ - dt);
        ShowCountdown();
    }
    // A loop, so a long frame skips no move: going from 1.9 to 3.9 seconds fires both.
    for (; movesDone_ < std::size(MOVES) && elapsed_ >= MOVES[movesDone_].at; ++movesDone_)
        if (engine::Animator* a = boy.Get()) a->SetTrigger(MOVES[movesDone_].trigger);
}

// Rounds up, so 2.1 seconds left reads 3 and zero appears only when the wait is over.
int BreakCard::SecondsLeft() const { return static_cast<int>(std::ceil(remaining_)); }

void BreakCard::ShowCountdown() {
    const bool counting = remaining_ > 0.0f;
    if (engine::Text* t = countdownText.Get()) t->text = std::to_string(SecondsLeft());
    if (engine::GameObject* badge = countdownBadge.Get()) badge->SetActive(counting);
    if (engine::GameObject* button = closeButton.Get()) button->SetActive(!counting);
}

void BreakCard::Close() {
    if (!CanClose()) return;
    PlayButtonSound();
    SetShown(false);
    ScreenSound::Stop(speaker.Get());
    if (PanelManager* panels = PanelManager::Instance()) panels->Remove(this);
    GetRuntime().GetTrace().Write("ad_screen", {{"screen", "break_card"}, {"result", "closed"}});
    // The list is emptied before the first callback runs, and the card is already hidden, so a
    // callback may call Show again: that opens a new showing with its own queue.
    for (std::function<void()>& closed : std::exchange(onClosed_, {})) closed();
}
