#pragma once
#include <string>

#include "game/foundation/FillProgress.h"
#include "game/foundation/Provided.h"

/// The one energy value: spent by activities, refilled by eating, 0.5 on a first run.
class EnergyProgress : public FillProgress {
public:
    static constexpr float START_VALUE = 0.5f;

    /// The energy value of this run; empty before it is created or once destroyed.
    static EnergyProgress* Instance() { return Provided<EnergyProgress>(); }

    /// "ActivityProgress_" + the scene object's name; the store key adds the prefix again.
    std::string Name() const override;
    void LoadData() override;
    /// 0.5, not 0.
    float StartValue() const override { return START_VALUE; }

protected:
    void OnCreate() override;
    void SaveValue(float value) override;

private:
    std::string Key() const;
};
