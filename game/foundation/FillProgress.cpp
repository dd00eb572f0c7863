#include "game/foundation/FillProgress.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

std::string FillProgress::Name() const { return Host().Name(); }

void FillProgress::OnCreate() {
    // Looked up before LoadData, so a loaded value already reaches the display.
    fillType = _DisplayObject ? _DisplayObject->GetComponent<FillType>() : nullptr;
    LoadData();
}

void FillProgress::Reset() {
    CompletedStatus(StartValue());
    tempCompletedStatus = 0.0f;
}

void FillProgress::SetVal(float val) {
    CompletedStatus(val);
    tempCompletedStatus = 0.0f;
}

void FillProgress::UpdateVal(float val) {
    CompletedStatus(CompletedStatus() + val);
    tempCompletedStatus = 0.0f;
}

void FillProgress::UpdateValPercBased(float val) {
    tempCompletedStatus += val;
    // With step 0.1, two calls of 0.06 gather 0.12: the value rises by 0.1 and the remaining 0.02
    // is dropped.
    if (tempCompletedStatus > maxTempCompletedStatus) {
        tempCompletedStatus = 0.0f;
        CompletedStatus(CompletedStatus() + maxTempCompletedStatus);
    }
}

void FillProgress::CompletedStatus(float value) {
    // Exact comparisons on purpose: the sum of ten float steps of 0.1 overshoots 1 by one ulp,
    // and the clamp makes it exactly 1, which is what completes an activity.
    if (_CompletedStatus == value) return;
    if (std::isnan(value)) {
        engine::Log::Warning("progress", "ignoring a value that is not a number for '" + Host().Name() + "'");
        return;
    }
    _CompletedStatus = std::clamp(value, 0.0f, 1.0f);
    // Before the events, so a payment the change earns commits the value with it.
    SaveData();
    GetRuntime().GetTrace().Write("progress", {{"name", Host().Name()}, {"value", _CompletedStatus}});
    StatusChange.Raise();
    if (_CompletedStatus == 1.0f)
        OnComplete.Raise();
    else if (_CompletedStatus == 0.0f)
        OnNotStarted.Raise();
    if (FillType* display = fillType.Get()) display->UpdateUI(_CompletedStatus);
}
