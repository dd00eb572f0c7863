/*
 * Mirrors an activity's progress in a fill picture and punches the heart when that progress
 * changes. AttachActivity chooses the progress to follow, whose StatusChange event then leads to
 * OnStatusChange. Scene events separately show the button in activities and hide it at home, and a
 * click opens the activities panel.
 */
#include "game/ui/controls/StatusButton.h"

#include "engine/tween/Tween.h"
#include "game/foundation/providers/IActivitiesPanel.h"
#include "game/ui/flow/MySceneManager.h"
#include "game/ui/panels/ButtonSound.h"

void StatusButton::OnCreate() { GetRuntime().Provide<StatusButton>(*this); }

void StatusButton::OnStart() {
    startScene_ = MySceneManager::StartScene().Listen(this, &StatusButton::Hide);
    activityScene_ = MySceneManager::ActivityScene().Listen(this, &StatusButton::Show);
}

// Detaches from the progress, whose event would otherwise still refer to this button after it is
// gone.
void StatusButton::OnDestroy() { RefFillProgress(nullptr); }

// Leaves the old progress before joining the new one, so at most one progress drives the button
// and attaching the same one again does not subscribe twice.
void StatusButton::RefFillProgress(FillProgress* value) {
    if (FillProgress* old = _refFillProgress.Get()) old->StatusChange.Unsubscribe(this, &StatusButton::OnStatusChange);
    _refFillProgress = value;
    if (value) value->StatusChange.Subscribe(this, &StatusButton::OnStatusChange);
}

void StatusButton::AttachActivity(FillProgress* refProgress) {
    if (!refProgress) {
        RefFillProgress(nullptr);
        Hide();
        return;
    }
    Show();
    // The progress must be stored before Fill reads it; this first Fill shows the current value
    // without waiting for a change.
    RefFillProgress(refProgress);
    Fill();
}

void StatusButton::Fill() {
    if (engine::Image* image = fillImage.Get())
        if (FillProgress* progress = RefFillProgress()) image->FillAmount(progress->GetVal());
}

void StatusButton::OnStatusChange() {
    Fill();
    // Changes that arrive during a punch still update the fill but do not start a second,
    // overlapping punch.
    if (animInProgress) return;
    engine::Image* picture = heart.Get();
    if (!picture) return;
    animInProgress = true;
    engine::Transform& transform = picture->HostTransform();
    // The punch comes back to where it started: start it from the full size so it always ends there.
    transform.LocalScale(glm::vec3{1.0f});
    // The tween may finish after the button is destroyed, so the callback holds a checked
    // reference instead of a bare this.
    engine::Ref<StatusButton> self(this);
    engine::Tween::PunchScale(transform, glm::vec3{PUNCH_STRENGTH}, PUNCH_SECONDS, PUNCH_VIBRATO, PUNCH_ELASTICITY)
        .OnComplete([self] {
            if (StatusButton* button = self.Get()) button->animInProgress = false;
        });
}

void StatusButton::OpenStatusPanel() {
    PlayButtonSound();
    if (IActivitiesPanel* activities = GetRuntime().Get<IActivitiesPanel>()) activities->OpenPanel();
}

void StatusButton::Show() {
    if (engine::GameObject* object = button.Get()) object->SetActive(true);
}

void StatusButton::Hide() {
    if (engine::GameObject* object = button.Get()) object->SetActive(false);
}
