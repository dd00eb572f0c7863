#include "game/economy/bonuses/InitialCoinsGiveaway.h"

#include "engine/core/Log.h"
#include "game/economy/bonuses/BonusCheer.h"
#include "game/foundation/LocalStorage.h"
#include "game/ui/dialogs/DialogBoxCreator.h"

bool InitialCoinsGiveaway::HasCompleted() { return !LocalStorage::GetBool(CLAIMED_KEY); }

void InitialCoinsGiveaway::GiveReward() {
    DialogBoxCreator* dialogs = DialogBoxCreator::Instance();
    if (!dialogs) {
        engine::Log::Warning("bonus", "no dialogs to show the first-run gift; the coins are given at once");
        return Accept();
    }
    BonusCheer::PlayJingle();
    // No close button: the back key accepts too, so every way out takes the gift.
    dialogs->CreateNewDialogBox(PhraseBuilder("Dialog_InitialCoinsGiveaway"), BonusCheer::GIFT_PICTURE,
                                PhraseBuilder("Dialog_AcceptCoinsAmount", {COINS}), false, [](ButtonClickType) { Accept(); });
}

void InitialCoinsGiveaway::Accept() {
    // Marked claimed in the commit that pays: a save that cannot keep them offers the gift again next time.
    BonusCheer::PayCoins(COINS, [] { LocalStorage::SetBool(CLAIMED_KEY, true); });
    BonusCheer::ResumeHomeCharacter();
}
