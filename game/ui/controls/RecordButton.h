#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

/// The recording indicator: its animation controller's "Rec" follows the recording.
class RecordButton : public engine::Component {
public:
    engine::Ref<engine::Animator> anim;

    void StartRec();
    void StopRec();
    /// Only the click sound; there is no recording panel.
    void OpenRecordPanel();
};
