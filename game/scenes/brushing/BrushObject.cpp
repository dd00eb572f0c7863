/*
 * Leads the toothbrush through its round: a tap sets "MoveBrush", the animation carries the brush
 * in front of the tube, ApplyPaste puts a blob on its head, and the blob makes it draggable. A
 * release flies it back to activePos, and once no brushing remains it is sent to its cup. The
 * animator reports both arrivals through OnAnimationEvent. The objects for model, brush head and
 * blob hang below one another, so replacing the model has to carry the blob over.
 */
#include "game/scenes/brushing/BrushObject.h"

#include <glm/geometric.hpp>

#include "engine/core/ObjectTemplates.h"
#include "engine/core/Runtime.h"
#include "game/scenes/brushing/Brush.h"
#include "game/scenes/brushing/BrushingScenePlayer.h"
#include "game/scenes/brushing/Glue.h"
#include "game/scenes/brushing/PasteObject.h"
#include "game/economy/showcase/VirtualItemShowcase.h"
#include "game/ui/controls/HelperManager.h"
#include "game/ui/dialogs/DialogBoxCreator.h"

namespace {
bool Same(glm::vec3 a, glm::vec3 b) { return glm::distance(a, b) < BrushObject::SAME_PLACE; }

bool PasteHolderValid() {
    const PasteObject* paste = PasteObject::SelectedObject();
    return paste && paste->IsValid();
}

void ShowChoice(BaseItemCollection* collection) {
    if (VirtualItemShowcase* showcase = VirtualItemShowcase::Instance(); showcase && collection)
        showcase->ShowcaseCollection(collection, false);
}

void HideHelper() {
    if (HelperManager* helper = HelperManager::Instance()) helper->HideHelper();
}
}  // namespace

BrushObject* BrushObject::SelectedObject() { return Provided<BrushObject>(); }

void BrushObject::OnCreate() {
    WorldObject::OnCreate();
    GetRuntime().Provide<BrushObject>(*this);
    lastPos = HostTransform().Position();
    StartRoutine(SoundCheck());
}

void BrushObject::OnDestroy() { GetRuntime().Withdraw<BrushObject>(*this); }

void BrushObject::SetBrush(Brush& brush) {
    Glue* blob = pasteObj.Get();
    if (engine::GameObject* old = model.Get()) {
        // The blob hangs on the old model's head and would be destroyed with it, so it is parked
        // on the holder until the new head is known.
        if (blob) blob->HostTransform().SetParent(&HostTransform());
        GetRuntime().Destroy(*old);
        Vibrate(true);
    } else {
        // The first brush wiggles just when a paste is there to go with it; a replacement wiggles
        // either way.
        Vibrate(PasteHolderValid());
    }
    model = engine::ObjectTemplates::For(GetRuntime()).Instantiate(brush.model, Host());
    visiblePart = model;
    engine::GameObject* made = model.Get();
    // A model without children has no head: ApplyPaste then puts no blob on it.
    pastePos = made && made->transform.ChildCount() > 0 ? &made->transform.GetChild(0)->Owner() : nullptr;
    if (blob && pastePos) {
        blob->HostTransform().SetParent(&pastePos->transform, false);
        blob->HostTransform().LocalPosition(glm::vec3(0.0f));
    }
    if (anim) anim->Rebind();
    Show();
}

void BrushObject::OnClick() {
    WorldObject::OnClick();
    // Without a valid paste the brush stays where it is. Accepting the dialog opens the choice of
    // pastes but does not move the brush, so carrying it takes another tap.
    if (PasteHolderValid()) {
        HideHelper();
        SetMoveBrush(true);
        return;
    }
    DialogBoxCreator* dialogs = DialogBoxCreator::Instance();
    if (!dialogs) return;
    const engine::Ref<BrushObject> self(this);
    dialogs->CreateNewDialogBox(PhraseBuilder("Dialog_SelectPasteToContinue"), icon, PhraseBuilder("Dialog_SelectPaste"), true,
                                [self](ButtonClickType result) {
                                    if (result == ButtonClickType::ACCEPT && self) ShowChoice(self->pasteCollection.Get());
                                });
}

void BrushObject::MovedToActivePos() {
    GetRuntime().Provide<BrushObject>(*this);
    // A hand that pointed at the brush on its way is done: now the tube wiggles for the tap.
    HideHelper();
    if (PasteObject* paste = PasteObject::SelectedObject(); paste && paste->IsValid()) paste->Vibrate(true);
}

void BrushObject::MovedToHolder() {
    HideHelper();
    // Back in the cup the brush carries no paste, whatever sent it there.
    ApplyPaste({});
    if (PasteObject* paste = PasteObject::SelectedObject(); paste && paste->IsValid()) paste->Vibrate(false);
}

void BrushObject::ApplyPaste(std::string_view glue) {
    if (Glue* old = pasteObj.Get()) {
        old->SetFoamSize(0.0f);
        GetRuntime().Destroy(old->Host());
    }
    // Emptied at once because CanDrag goes by this reference: without a new blob the brush can no
    // longer be picked up.
    pasteObj.Reset();
    // An empty name asks for removal alone. A name given while there is no head ends here too,
    // with the old blob already gone.
    if (glue.empty() || !pastePos) return;
    if (engine::GameObject* blob = engine::ObjectTemplates::For(GetRuntime()).Instantiate(glue, *pastePos))
        pasteObj = blob->GetComponent<Glue>();
    const BrushingScenePlayer* boy = BrushingScenePlayer::Instance();
    if (HelperManager* helper = HelperManager::Instance(); helper && boy && boy->teethBox)
        helper->ShowHelper(HostTransform(), boy->teethBox->HostTransform());
}

void BrushObject::ExpandGlueBubble() {
    if (Glue* blob = pasteObj.Get()) blob->Expand();
}

void BrushObject::OnBrushingFinished() {
    ApplyPaste({});
    SetMoveBrush(false);
}

bool BrushObject::CanDrag() { return static_cast<bool>(pasteObj); }

void BrushObject::InitDrag(const engine::Ray& ray, float distance) {
    // Turned first, so the grab already puts the head under the finger.
    Vibrate(false);
    HostTransform().EulerAngles(holdRotation);
    WorldObject::InitDrag(ray, distance);
    HideHelper();
}

void BrushObject::Drag(const engine::Ray& ray) {
    WorldObject::Drag(ray);
    const engine::GameObject* head = pastePos.Get();
    if (!head) return;
    engine::Transform& t = HostTransform();
    // Shifts the holder by the head's offset, so the head takes the place the base drag gave the
    // holder. With the holder at (1, 1) and the head at (1.5, 3), the offset is (0.5, 2); the
    // holder goes to (0.5, -1) and the head lands on (1, 1). Depth is left alone.
    const glm::vec3 headFromHolder = head->transform.Position() - t.Position();
    t.Position(t.Position() - glm::vec3(headFromHolder.x, headFromHolder.y, 0.0f));
}

void BrushObject::OnRelease() {
    const engine::Ref<BrushObject> self(this);
    MoveTo(activePos.Get(), RETURN_MOVE_SECONDS, RETURN_ROTATE_SECONDS, [self] {
        if (self) self->BackInFrontOfTube();
    });
}

void BrushObject::BackInFrontOfTube() {
    // InitDrag switched the animator off, and it must run again before a change of "MoveBrush" can
    // carry the brush.
    Vibrate(true);
    BrushingScenePlayer* boy = BrushingScenePlayer::Instance();
    // With brushing left to do, the brush stays in front of the tube with its paste. At 0 the
    // bubbles go and it is sent to the cup, where MovedToHolder takes the paste off.
    if (!boy || boy->GetRemainingValue() > 0.0f) return;
    boy->SetBubbleSize(0.0f);
    SetMoveBrush(false);
}

void BrushObject::Hide() {
    WorldObject::Hide();
    if (PasteObject* paste = PasteObject::SelectedObject(); paste && paste->IsValid()) paste->Vibrate(false);
}

void BrushObject::PointAt() {
    if (HelperManager* helper = HelperManager::Instance(); helper && model) helper->ShowHelper(model->transform);
}

// Switches the whole animator, the one that also carries the brush on "MoveBrush". While it is off
// neither the wiggle nor the carrying runs, which leaves the position to the finger during a drag.
void BrushObject::Vibrate(bool on) {
    if (anim) anim->Enabled(on);
}

bool BrushObject::IsValid() const {
    const engine::GameObject* m = model.Get();
    // A model marked for destruction may still be reachable through the reference, so the mark is
    // checked as well.
    return m && m->ActiveSelf() && !m->IsBeingDestroyed();
}

bool BrushObject::IsInPosition() const {
    const engine::GameObject* at = activePos.Get();
    return IsValid() && at && Same(HostTransform().Position(), at->transform.Position());
}

void BrushObject::SetMoveBrush(bool value) {
    if (anim) anim->SetBool("MoveBrush", value);
}

bool BrushObject::OnAnimationEvent(std::string_view name, std::optional<int>) {
    if (name == "MovedToActivePos") MovedToActivePos();
    else if (name == "MovedToHolder") MovedToHolder();
    else return false;
    return true;
}

engine::Routine BrushObject::SoundCheck() {
    // Started and paused once, so the loop can let the sound go on and hold it without beginning
    // the clip anew.
    if (engine::AudioSource* sound = brushing.Get()) {
        sound->Play();
        sound->Pause();
    }
    while (true) {
        co_await engine::Seconds(SOUND_CHECK_SECONDS);
        engine::AudioSource* sound = brushing.Get();
        if (!sound) continue;
        const BrushingScenePlayer* boy = BrushingScenePlayer::Instance();
        const glm::vec3 now = HostTransform().Position();
        // Movement alone is not enough: the boy must be in his activity state, so flights to and
        // from the cup outside it stay silent. lastPos is renewed in this branch alone, and the
        // next check compares with the last place that counted as brushing.
        if (boy && boy->InActivityState() && !Same(now, lastPos)) {
            sound->UnPause();
            lastPos = now;
        } else {
            sound->Pause();
        }
    }
}
