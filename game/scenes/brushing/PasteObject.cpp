/*
 * Runs the paste holder at the sink. SetPaste puts a tube in it, and a tap either starts the
 * squeeze, points at the brush or opens a dialog, depending on how far the brush has got. The tap
 * itself moves no paste: the animation's "ApplyPaste" event comes back through OnAnimationEvent,
 * and only then does the brush get its blob and the paste count as used.
 */
#include "game/scenes/brushing/PasteObject.h"

#include "engine/core/ObjectTemplates.h"
#include "engine/core/Runtime.h"
#include "game/scenes/brushing/BrushObject.h"
#include "game/scenes/brushing/Paste.h"
#include "game/economy/showcase/VirtualItemShowcase.h"
#include "game/ui/dialogs/DialogBoxCreator.h"

PasteObject* PasteObject::SelectedObject() { return Provided<PasteObject>(); }

void PasteObject::OnCreate() {
    WorldObject::OnCreate();
    GetRuntime().Provide<PasteObject>(*this);
    Vibrate(false);
}

void PasteObject::OnDestroy() { GetRuntime().Withdraw<PasteObject>(*this); }

void PasteObject::SetPaste(Paste& paste) {
    // Choosing another paste replaces the tube, so the holder keeps just one; pasteRef and
    // visiblePart must both be renewed before Show.
    if (engine::GameObject* old = model.Get()) GetRuntime().Destroy(*old);
    pasteRef = &paste;
    model = engine::ObjectTemplates::For(GetRuntime()).Instantiate(paste.model, Host());
    visiblePart = model;
    Show();
}

void PasteObject::OnClick() {
    WorldObject::OnClick();
    BrushObject* brush = BrushObject::SelectedObject();
    if (brush && brush->IsInPosition()) {
        if (anim) anim->SetTrigger("ApplyPaste");
        Squeezed.Raise();
        return;
    }
    // A brush is there, only not yet under the tube: the hand shows which to tap first. The
    // showcase would only offer the brushes again, one of which is already chosen.
    if (brush && brush->IsValid()) {
        brush->PointAt();
        return;
    }
    DialogBoxCreator* dialogs = DialogBoxCreator::Instance();
    if (!dialogs) return;
    const engine::Ref<PasteObject> self(this);
    dialogs->CreateNewDialogBox(PhraseBuilder("Dialog_SelectBrushToContinue"), icon, PhraseBuilder("Dialog_SelectBrush"), true,
                                [self](ButtonClickType result) {
                                    // The answer comes later, when the holder may be gone, hence
                                    // the Ref instead of a captured this.
                                    if (result != ButtonClickType::ACCEPT || !self) return;
                                    if (VirtualItemShowcase* showcase = VirtualItemShowcase::Instance(); showcase && self->brushCollection)
                                        showcase->ShowcaseCollection(self->brushCollection.Get(), false);
                                });
}

void PasteObject::ApplyPaste() {
    Paste* paste = pasteRef.Get();
    // Hide clears pasteRef, so a squeeze event arriving after it puts nothing on the brush and
    // uses nothing.
    if (!paste) return;
    if (BrushObject* brush = BrushObject::SelectedObject()) brush->ApplyPaste(paste->pasteGlue);
    paste->OnUse();
}

void PasteObject::Hide() {
    WorldObject::Hide();
    pasteRef.Reset();
}

void PasteObject::Show() {
    WorldObject::Show();
    if (anim) anim->Rebind();
    const BrushObject* brush = BrushObject::SelectedObject();
    // Attention goes to the next thing to tap: the tube if the brush is in position, otherwise a
    // valid brush, and neither without one.
    if (brush && brush->IsInPosition()) Vibrate(true);
    else if (BrushObject* b = BrushObject::SelectedObject(); b && b->IsValid()) b->Vibrate(true);
}

void PasteObject::Vibrate(bool on) {
    if (anim) anim->Enabled(on);
}

bool PasteObject::IsValid() const {
    const engine::GameObject* m = model.Get();
    return m && m->ActiveSelf() && !m->IsBeingDestroyed() && pasteRef;
}

bool PasteObject::OnAnimationEvent(std::string_view name, std::optional<int>) {
    if (name != "ApplyPaste") return false;
    ApplyPaste();
    return true;
}
