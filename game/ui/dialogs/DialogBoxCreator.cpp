/*
 * Turns a request for a dialog into a fresh DialogBox and sets it up. Each CreateNewDialogBox form
 * takes a new box from MakeDialog and forwards its arguments to the matching SetUpDialogBox
 * overload, so the dialog is already open when it is returned. PrepareDialogBox puts HoldUnseen
 * between those two steps and leaves the opening to a later Show. No box is remembered here: each
 * removes itself shortly after it ends, so callers must not rely on the returned pointer beyond
 * that.
 */
#include "game/ui/dialogs/DialogBoxCreator.h"

#include "engine/core/GameObject.h"
#include "game/ui/dialogs/DialogBoxTemplate.h"

void DialogBoxCreator::OnCreate() {
    GetRuntime().Provide<DialogBoxCreator>(*this);
    // A template assigned before this runs is kept; the standard one only fills an empty slot.
    if (!genericDialogBox) genericDialogBox = [](engine::GameObject& parent) -> DialogBox& { return DialogBoxTemplate::Build(parent); };
}

// Needs genericDialogBox to be set, which OnCreate sees to; calling an empty std::function throws.
DialogBox* DialogBoxCreator::MakeDialog() {
    engine::GameObject& parent = panel ? panel->Host() : Host();
    // Panels opened since the last dialog went in front of the dialog layer; a new dialog
    // must cover them, so the layer comes to the front first.
    parent.transform.SetAsLastSibling();
    return &genericDialogBox(parent);
}

DialogBox* DialogBoxCreator::CreateNewDialogBox(const PhraseBuilder& headline, const PhraseBuilder& btn, bool showClose, ClickCallback callback) {
    DialogBox* box = MakeDialog();
    box->SetUpDialogBox(headline, btn, showClose, std::move(callback));
    return box;
}

DialogBox* DialogBoxCreator::CreateNewDialogBox(const PhraseBuilder& headline, const std::string& picture, const PhraseBuilder& btn,
                                                bool showClose, ClickCallback callback) {
    DialogBox* box = MakeDialog();
    box->SetUpDialogBox(headline, picture, btn, showClose, std::move(callback));
    return box;
}

DialogBox* DialogBoxCreator::PrepareDialogBox(const PhraseBuilder& headline, const std::string& picture, const PhraseBuilder& btn,
                                              bool showClose, ClickCallback callback) {
    DialogBox* box = MakeDialog();
    // Must come before the set-up call, since SetUp opens the dialog at once unless it is already
    // held.
    box->HoldUnseen();
    // An empty path takes the form without a picture, because the picture form would activate the
    // icon even with nothing to draw in it.
    if (picture.empty()) box->SetUpDialogBox(headline, btn, showClose, std::move(callback));
    else box->SetUpDialogBox(headline, picture, btn, showClose, std::move(callback));
    return box;
}

DialogBox* DialogBoxCreator::CreateNewDialogBox(const PhraseBuilder& headline, std::shared_ptr<engine::Texture> texture,
                                                const PhraseBuilder& btn, bool showClose, ClickCallback callback) {
    DialogBox* box = MakeDialog();
    // The texture is shared, so moving it only hands this reference on to the dialog's icon.
    box->SetUpDialogBox(headline, std::move(texture), btn, showClose, std::move(callback));
    return box;
}

DialogBox* DialogBoxCreator::CreateNewDialogBox(const PhraseBuilder& headline, const PhraseBuilder& btn1, const PhraseBuilder& btn2,
                                                bool showClose, ClickCallback callback) {
    DialogBox* box = MakeDialog();
    box->SetUpDialogBox(headline, btn1, btn2, showClose, std::move(callback));
    return box;
}

DialogBox* DialogBoxCreator::CreateNewDialogBox(const PhraseBuilder& headline, const std::string& picture, const PhraseBuilder& btn1,
                                                const PhraseBuilder& btn2, bool showClose, ClickCallback callback) {
    DialogBox* box = MakeDialog();
    box->SetUpDialogBox(headline, picture, btn1, btn2, showClose, std::move(callback));
    return box;
}

DialogBox* DialogBoxCreator::CreateNewDialogBox(const PhraseBuilder& headline, std::shared_ptr<engine::Texture> texture,
                                                const PhraseBuilder& btn1, const PhraseBuilder& btn2, bool showClose,
                                                ClickCallback callback) {
    DialogBox* box = MakeDialog();
    box->SetUpDialogBox(headline, std::move(texture), btn1, btn2, showClose, std::move(callback));
    return box;
}
