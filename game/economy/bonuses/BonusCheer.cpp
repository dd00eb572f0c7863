/*
 * Gives the coin gifts their shared sound, payment and wake-up of the home boy, doing without the
 * menu sounds or the boy when no provider is there.
 */
#include "game/economy/bonuses/BonusCheer.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/storage/WalletStore.h"
#include "game/foundation/Provided.h"
#include "game/foundation/providers/IHomeCharacter.h"
#include "game/foundation/providers/IMenuAudio.h"

namespace BonusCheer {

void PlayJingle() {
    IMenuAudio* menu = Provided<IMenuAudio>();
    if (!menu) return;
    if (auto clip = engine::AudioClip::Load(JINGLE)) menu->PlayAudio(std::move(clip), 0.0f);
}

bool PayCoins(int coins, const std::function<void()>& record) {
    // With nothing to pay, the wallet is left out, yet record still runs so the gift can be marked
    // taken. An empty record must be skipped, as calling it would throw.
    if (coins <= 0) {
        if (record) record();
        return true;
    }
    return engine::WalletStore::Current().AddFunds(engine::WalletStore::COINS, coins, record);
}

void ResumeHomeCharacter() {
    if (IHomeCharacter* boy = Provided<IHomeCharacter>()) boy->ActivateAnimator(true);
}

}  // namespace BonusCheer
