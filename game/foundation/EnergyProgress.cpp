/*
 * Keeps the energy value in local storage and offers itself to the run as its provider.
 */
#include "game/foundation/EnergyProgress.h"

#include "game/foundation/LocalStorage.h"
#include "game/foundation/ActivityProgress.h"

// A host named "Eat" gives "ActivityProgress_Eat" here.
std::string EnergyProgress::Name() const { return ActivityProgress::KEY_PREFIX + Host().Name(); }

// The doubled prefix is the key existing saves use.
std::string EnergyProgress::Key() const { return ActivityProgress::KEY_PREFIX + Name(); }

void EnergyProgress::OnCreate() {
    // Provided before the base class sets up, so Instance() already finds it during that step.
    GetRuntime().Provide<EnergyProgress>(*this);
    FillProgress::OnCreate();
}

void EnergyProgress::SaveValue(float value) { LocalStorage::SetFloat(Key(), value); }

void EnergyProgress::LoadData() {
    CompletedStatus(LocalStorage::GetFloat(Key(), START_VALUE));
    tempCompletedStatus = 0.0f;
}
