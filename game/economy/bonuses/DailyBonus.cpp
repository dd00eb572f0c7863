/*
 * Offers a fixed number of coins once the wait since the last offer is over. The stored time of
 * that offer carries the state between runs: HasCompleted reads it and GiveReward renews it before
 * asking. Accept, called by the dialog's button or directly when there are no dialogs, pays and
 * then shows the reminder.
 */
#include "game/economy/bonuses/DailyBonus.h"

#include "engine/core/Log.h"
#include "game/economy/bonuses/BonusCheer.h"
#include "game/foundation/DateUtils.h"
#include "game/foundation/LocalStorage.h"
#include "game/ui/dialogs/DialogBoxCreator.h"

bool DailyBonus::HasCompleted() {
    if (LocalStorage::GetSessionCount() == 1) return false;
    // The comparison is strict: 86399 seconds after the offer is still too early, 86400 is due.
    if (LocalStorage::HasKey(LAST_BONUS_KEY)) return DateUtils::DifferenceInTimeFromNow(LAST_BONUS_KEY, true) > WAIT_SECONDS;
    SetLastBonusTime();
    return false;
}

void DailyBonus::SetLastBonusTime() { LocalStorage::SetDateTime(LAST_BONUS_KEY, DateUtils::UtcNow()); }

void DailyBonus::GiveReward() {
    // Saved at once: an offer left unanswered (the game closed) still starts the next day's wait.
    SetLastBonusTime();
    LocalStorage::Save();
    DialogBoxCreator* dialogs = DialogBoxCreator::Instance();
    if (!dialogs) {
        engine::Log::Warning("bonus", "no dialogs to show the daily bonus; the coins are given at once");
        return Accept();
    }
    BonusCheer::PlayJingle();
    dialogs->CreateNewDialogBox(PhraseBuilder("Dialog_DailyBonusCoinsGiveaway"), coinsImage_,
                                PhraseBuilder("Dialog_AcceptCoinsAmount", {COINS}), false, [](ButtonClickType) { Accept(); });
}

void DailyBonus::Accept() {
    // Paying and saving come first, so neither depends on the reminder being answered.
    BonusCheer::PayCoins(COINS);
    LocalStorage::Save();
    DialogBoxCreator* dialogs = DialogBoxCreator::Instance();
    if (!dialogs) return BonusCheer::ResumeHomeCharacter();
    dialogs->CreateNewDialogBox(PhraseBuilder("Dialog_DontForgetDailyBonus"), BonusCheer::TOMORROW_PICTURE, PhraseBuilder("OK"), false,
                                [](ButtonClickType) { BonusCheer::ResumeHomeCharacter(); });
}
