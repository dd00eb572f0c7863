/*
 * Runs one prize from the deal to the wallet. OpenPanel shuffles the amounts onto the cards,
 * SelectedButton locks the cards and starts RevealRoutine, and that routine ends in Claim, which
 * pays and then asks for the dialog. Two fields steer this: prizeWaiting_ blocks a new deal and
 * closing until the claim is accepted, and unpaid_ holds an amount the wallet did not take, so
 * that the next opening goes straight to Claim.
 */
#include "game/economy/rewards/DispenserPanel.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/storage/WalletStore.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/foundation/PhraseBuilder.h"
#include "game/foundation/providers/IMenuAudio.h"
#include "game/ui/dialogs/DialogBoxCreator.h"
#include "game/ui/panels/DeactivatePanelControl.h"

namespace {
constexpr float POP_SCALE = 1.5f;
constexpr float POP_SECONDS = 0.25f;
constexpr float POP_HOLD = 0.5f;
}  // namespace

void DispenserPanel::OnCreate() {
    for (DispenserButton* card : Host().GetComponentsInChildren<DispenserButton>(true)) buttons.emplace_back(card);
    BasePanel<DispenserPanel>::OnCreate();
    GetRuntime().Provide<IDispenserPanel>(*this);
}

void DispenserPanel::OnDestroy() { GetRuntime().Withdraw<IDispenserPanel>(*this); }

void DispenserPanel::SetPanel() { panelControl = std::make_unique<DeactivatePanelControl>(Panel.Get()); }

void DispenserPanel::OpenPanel() {
    if (prizeWaiting_) {
        // Dealing again would take away the cards of the prize not yet claimed.
        engine::Log::Info("dispenser", "already open with a prize to claim; the cards stay as they are");
        return;
    }
    BasePanel<DispenserPanel>::OpenPanel();
    // Set before the branch below: with no dialogs Claim finishes at once and clears it, and
    // setting it afterwards would keep the panel from closing.
    prizeWaiting_ = true;
    if (unpaid_ > 0) {
        Claim(unpaid_);
        return;
    }
    Shuffle();
    // Stops at the shorter list, so a card beyond the fourth gets no amount here.
    for (std::size_t i = 0; i < buttons.size() && i < coinsAmount.size(); ++i)
        if (DispenserButton* card = buttons[i].Get()) card->SetValue(coinsAmount[i]);
    if (engine::GameObject* pick = pickOneText.Get()) pick->SetActive(true);
    if (engine::LocalizedText* won = coinsWonText.Get()) won->Host().SetActive(false);
}

void DispenserPanel::ClosePanel() {
    if (prizeWaiting_) {
        engine::Log::Info("dispenser", "a prize waits to be picked and claimed; the dispenser stays open");
        return;
    }
    BasePanel<DispenserPanel>::ClosePanel();
}

// Each place, from the first, swaps with a place chosen evenly from itself to the last.
void DispenserPanel::Shuffle() {
    engine::Random& random = GetRuntime().GetRandom();
    const int count = static_cast<int>(coinsAmount.size());
    // From 25, 35, 45, 50 with the draws 2, 1, 3, 3: the first swap gives 45, 35, 25, 50, the
    // third 45, 35, 50, 25, and the others leave a place as it is. The next deal starts from this
    // order.
    for (int i = 0; i < count; ++i) std::swap(coinsAmount[i], coinsAmount[random.Range(i, count)]);
}

void DispenserPanel::SelectedButton(DispenserButton* card) {
    if (!card) return;
    // All cards are locked before the reveal starts, since a second pick would start another
    // reveal and claim a second prize.
    for (const engine::Ref<DispenserButton>& entry : buttons)
        if (DispenserButton* each = entry.Get())
            if (engine::Button* button = each->btn.Get()) button->Enabled(false);
    GetRuntime().GetTrace().Write("dispenser_picked", {{"value", card->value}});
    StartRoutine(RevealRoutine(engine::Ref<DispenserButton>(card)));
}

void DispenserPanel::Flip(DispenserButton& card, bool winner) {
    card.Reveal(winner);
    PlaySound(flipClip);
}

engine::Routine DispenserPanel::RevealRoutine(engine::Ref<DispenserButton> chosen) {
    if (engine::GameObject* pick = pickOneText.Get()) pick->SetActive(false);
    if (engine::LocalizedText* won = coinsWonText.Get()) {
        won->Host().SetActive(true);
        // Gone after 0.3 seconds, within the 0.5 second pause below, so the old text is out of
        // sight before the new amount is set.
        engine::Tween::Scale(won->HostTransform(), 0.0f, WON_TEXT_SHRINK_SECONDS);
    }
    if (DispenserButton* card = chosen.Get()) Flip(*card, true);
    co_await engine::Seconds(WINNER_PAUSE);

    // With four cards the three others take 0.75 seconds each, so the amount pops up about 2.75
    // seconds after the pick.
    for (const engine::Ref<DispenserButton>& entry : buttons) {
        DispenserButton* card = entry.Get();
        if (!card || card == chosen.Get()) continue;
        Flip(*card, false);
        co_await engine::Seconds(LOSER_PAUSE);
    }

    DispenserButton* card = chosen.Get();
    if (!card) co_return;
    const int value = card->value;
    if (engine::LocalizedText* won = coinsWonText.Get()) {
        won->SetParams(won->key, {std::to_string(value)});
        engine::Tween::KillTweensOf(won->HostTransform());
        engine::Sequence pop = engine::Sequence::Create();
        pop.Append(engine::Tween::Scale(won->HostTransform(), POP_SCALE, POP_SECONDS))
            .Append(engine::Tween::Scale(won->HostTransform(), 1.0f, POP_SECONDS))
            .AppendInterval(POP_HOLD);
        PlaySound(winClip);
        co_await pop;
    }
    Claim(value);
}

bool DispenserPanel::Pay(int value) {
    // Replaces the old amount rather than adding to it: a refused 45 that is refused again leaves
    // 45 owed, not 90.
    unpaid_ = engine::WalletStore::For(GetRuntime()).AddFunds(engine::WalletStore::COINS, value) ? 0 : value;
    return unpaid_ == 0;
}

void DispenserPanel::Claim(int value) {
    // Paid as soon as it is shown, so a game ended with the claim dialog up keeps the prize;
    // one the save refused is tried again on the button, then kept for the next opening.
    Pay(value);
    const engine::Ref<DispenserPanel> self(this);
    auto collect = [self](ButtonClickType result) {
        DispenserPanel* dispenser = self.Get();
        if (!dispenser || result != ButtonClickType::ACCEPT) return;
        // Zero here means the first attempt went through, so the prize is not paid twice.
        if (dispenser->unpaid_ > 0) dispenser->Pay(dispenser->unpaid_);
        // Cleared before ClosePanel, which refuses to close while it is set.
        dispenser->prizeWaiting_ = false;
        dispenser->ClosePanel();
    };
    DialogBoxCreator* dialogs = DialogBoxCreator::Instance();
    if (!dialogs) {
        engine::Log::Warning("dispenser", "no dialogs to hand over the prize");
        collect(ButtonClickType::ACCEPT);
        return;
    }
    dialogs->CreateNewDialogBox(PhraseBuilder("Dialog_ClaimCoinsAmount", {value}), icon, PhraseBuilder("OK"), false, collect);
}

void DispenserPanel::PlaySound(const std::shared_ptr<engine::AudioClip>& clip) {
    if (IMenuAudio* sound = GetRuntime().Get<IMenuAudio>()) sound->PlayAudio(clip, 0.0f);
}
