#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/economy/showcase/BaseItemCollection.h"
#include "game/world/WorldObject.h"

class Paste;

/// The paste holder: the selected paste's tube. Tapped while the brush waits in front of it,
/// it squeezes ("ApplyPaste") and the squeeze's end puts a blob of paste on the brush; tapped
/// before, the helper hand taps on the brush.
class PasteObject : public WorldObject, public engine::AnimationEventReceiver {
public:
    /// Enabled: the tube wiggles for attention; the trigger "ApplyPaste" squeezes it.
    engine::Ref<engine::Animator> anim;
    /// The selected paste; none until one is chosen.
    engine::Ref<Paste> pasteRef;
    /// The copy of the paste's tube, under the holder.
    engine::Ref<engine::GameObject> model;
    /// Picture of the dialog that asks for a brush.
    std::string icon;
    /// The brushes, shown when the child must choose one.
    engine::Ref<BaseItemCollection> brushCollection;
    /// Played with each squeeze.
    engine::Event<> Squeezed;

    /// The holder of this scene, or nullptr.
    static PasteObject* SelectedObject();

    /// Shows a copy of the paste's tube in the holder.
    void SetPaste(Paste& paste);
    /// Animation event at the end of the squeeze: the brush gets the paste's blob.
    void ApplyPaste();
    void Vibrate(bool on);
    /// A tube is there and shown, and a paste is chosen.
    bool IsValid() const;

    void OnClick() override;
    void Hide() override;
    void Show() override;
    bool OnAnimationEvent(std::string_view name, std::optional<int> arg) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;
};
