#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/PhraseBuilder.h"
#include "game/foundation/Provided.h"
#include "game/ui/dialogs/ButtonClickType.h"
#include "game/ui/dialogs/DialogBox.h"

/// Makes every dialog of the game from one template. Lives on a persistent object, so any
/// scene can ask `DialogBoxCreator::Instance()->CreateNewDialogBox(...)`.
class DialogBoxCreator : public engine::Component {
public:
    /// Builds a fresh, closed dialog under the given parent and returns it.
    using Template = std::function<DialogBox&(engine::GameObject& parent)>;
    using ClickCallback = DialogBox::ClickCallback;

    /// The dialog template; the game's standard look unless a scene sets another.
    Template genericDialogBox;
    /// New dialogs are placed under this rectangle (this object when unset).
    engine::Ref<engine::RectTransform> panel;

    /// The creator made last; empty when none or destroyed.
    static DialogBoxCreator* Instance() { return Provided<DialogBoxCreator>(); }

    // Every form opens the new dialog at once; `callback` may be empty.
    DialogBox* CreateNewDialogBox(const PhraseBuilder& headline, const PhraseBuilder& btn, bool showClose, ClickCallback callback);
    /// `picture` is an asset path ("art/ui/coin.svg").
    DialogBox* CreateNewDialogBox(const PhraseBuilder& headline, const std::string& picture, const PhraseBuilder& btn, bool showClose,
                                  ClickCallback callback);
    DialogBox* CreateNewDialogBox(const PhraseBuilder& headline, std::shared_ptr<engine::Texture> texture, const PhraseBuilder& btn,
                                  bool showClose, ClickCallback callback);
    DialogBox* CreateNewDialogBox(const PhraseBuilder& headline, const PhraseBuilder& btn1, const PhraseBuilder& btn2, bool showClose,
                                  ClickCallback callback);
    DialogBox* CreateNewDialogBox(const PhraseBuilder& headline, const std::string& picture, const PhraseBuilder& btn1,
                                  const PhraseBuilder& btn2, bool showClose, ClickCallback callback);
    DialogBox* CreateNewDialogBox(const PhraseBuilder& headline, std::shared_ptr<engine::Texture> texture, const PhraseBuilder& btn1,
                                  const PhraseBuilder& btn2, bool showClose, ClickCallback callback);

    /// The one-button forms made now but shown by the dialog's Show(): until then it is drawn
    /// unseen, so its pictures and texts are ready before it opens. `picture` may be empty.
    DialogBox* PrepareDialogBox(const PhraseBuilder& headline, const std::string& picture, const PhraseBuilder& btn, bool showClose,
                                ClickCallback callback);

protected:
    void OnCreate() override;

private:
    DialogBox* MakeDialog();
};
