#include "game/economy/rewards/ExternalURLReward.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/services/AddressOpener.h"
#include "game/foundation/LocalStorage.h"

bool ExternalURLReward::IsTaskAvailable() { return !claimWaiting_ && !LocalStorage::GetIsExternalURLRewardGranted(id); }

void ExternalURLReward::StartTask() {
    ParentalGate* askFirst = gate.Get();
    if (!askFirst) {
        engine::Log::Warning("rewards", "no parental gate to ask; the link of " + id + " stays closed");
        return;
    }
    // Only the visit of this start counts.
    visited_ = false;
    const engine::Ref<ExternalURLReward> self(this);
    askFirst->Ask(GateDestination::Address(link), [self] {
        ExternalURLReward* task = self.Get();
        if (task && engine::AddressOpener::For(task->GetRuntime()).Open(task->link)) task->visited_ = true;
    });
}

void ExternalURLReward::OnTaskComplete() {
    // Coming back from the gate's question, or from a link that could not open, is no visit.
    if (!visited_) return;
    visited_ = false;
    claimWaiting_ = true;
    const engine::Ref<ExternalURLReward> self(this);
    ShowWonDialog(icon, [self] {
        if (ExternalURLReward* task = self.Get()) task->Claim();
    });
}

// The mark and the coins go in one commit: a game ended before the claim, or a save that cannot
// keep it, leaves the task to be done again rather than marked done and unpaid.
void ExternalURLReward::Claim() {
    claimWaiting_ = false;
    Credit([this] { LocalStorage::SetExternalURLRewardGranted(id, true); });
}
