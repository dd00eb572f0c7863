#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/foundation/FillType.h"

/// A fill value between 0 and 1 with its events, direct and stepped advance and its display.
/// Base of the activity, energy, category and level values.
class FillProgress : public engine::Component {
public:
    /// Scene object that carries the display (a FillType component); optional.
    engine::Ref<engine::GameObject> _DisplayObject;
    /// The display found on _DisplayObject when created, or none.
    engine::Ref<FillType> fillType;
    /// Amount gathered toward the next step of a stepped advance.
    float tempCompletedStatus = 0.0f;
    /// Step size of a stepped advance.
    float maxTempCompletedStatus = 0.1f;
    float _CompletedStatus = 0.0f;

    /// Raised when the stored value becomes exactly 1 (also when a full value is set above 1 again).
    engine::Event<> OnComplete;
    /// Raised when the stored value becomes exactly 0.
    engine::Event<> OnNotStarted;
    /// Raised on every change of the stored value.
    engine::Event<> StatusChange;

    /// The scene object's name (energy and level use their own).
    virtual std::string Name() const;
    /// Persistence. Every change of the value is written to the store at once, so the autosave
    /// carries it, and with any payment it earns.
    virtual void SaveData() { SaveValue(GetVal()); }
    virtual void LoadData() {}
    /// Back to the start value.
    virtual void Reset();
    /// The value a new level starts from.
    virtual float StartValue() const { return 0.0f; }
    /// Writes the start value to the store and leaves the value as it is: a level-up's record,
    /// committed with its coins before the values are reset.
    void SaveStartValue() { SaveValue(StartValue()); }

    void SetVal(float val);
    float GetVal() const { return _CompletedStatus; }
    /// Adds `val` (negative takes away), clamped to 0..1.
    void UpdateVal(float val);
    /// Stepped advance: gathers `val` and adds one whole step each time the gathered amount
    /// passes the step size; the overshoot is dropped.
    void UpdateValPercBased(float val);

protected:
    void OnCreate() override;
    /// Writes `value` as this one's stored value; nothing in the base.
    virtual void SaveValue(float value) { (void)value; }

    float CompletedStatus() const { return _CompletedStatus; }
    /// Equal values (before clamping) change nothing; otherwise stores, raises and redraws.
    void CompletedStatus(float value);
};
