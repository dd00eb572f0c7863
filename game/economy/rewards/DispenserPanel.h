#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/LocalizedText.h"
#include "game/economy/rewards/DispenserButton.h"
#include "game/foundation/providers/IDispenserPanel.h"
#include "game/ui/panels/BasePanel.h"

/// The prize dispenser the magic lamp opens after its video: four cards face down, each hiding
/// one of the amounts, dealt in a new order each time. The child picks one; every card turns
/// over, the won amount pops up, and a dialog hands the coins over.
class DispenserPanel : public BasePanel<DispenserPanel>, public IDispenserPanel {
public:
    static constexpr float WON_TEXT_SHRINK_SECONDS = 0.3f;
    static constexpr double WINNER_PAUSE = 0.5;
    static constexpr double LOSER_PAUSE = 0.75;

    /// Its cards, switched-off ones included, gathered when created.
    std::vector<engine::Ref<DispenserButton>> buttons;
    /// "Pick a card!", shown until a card is picked.
    engine::Ref<engine::GameObject> pickOneText;
    /// "+{0} coins!", shown once a card is picked.
    engine::Ref<engine::LocalizedText> coinsWonText;
    /// Switched on while the dispenser shows. Its own object stays on, so the reveal runs on.
    engine::Ref<engine::GameObject> Panel;
    /// Asset path of the picture in the claim dialog.
    std::string icon;
    std::array<int, 4> coinsAmount{25, 35, 45, 50};
    /// A card turning over, and the won amount popping up.
    std::shared_ptr<engine::AudioClip> flipClip;
    std::shared_ptr<engine::AudioClip> winClip;

    DispenserPanel() { Initialize(this); }

    /// Shuffles the amounts and deals them face down; nothing while a prize waits. A prize the
    /// save could not keep is offered again instead of a new deal.
    void OpenPanel() override;
    /// Stays open while a prize waits: the child watched a video for it. The claim closes it.
    void ClosePanel() override;
    /// A card was picked: every card stops, then the reveal.
    void SelectedButton(DispenserButton* card);
    /// From the opening until the coins are claimed.
    bool IsPrizeWaiting() const { return prizeWaiting_; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void SetPanel() override;

private:
    void Shuffle();
    engine::Routine RevealRoutine(engine::Ref<DispenserButton> chosen);
    void Flip(DispenserButton& card, bool winner);
    void Claim(int value);
    /// True once `value` is in the wallet; otherwise it stays unpaid.
    bool Pay(int value);
    void PlaySound(const std::shared_ptr<engine::AudioClip>& clip);

    bool prizeWaiting_ = false;
    int unpaid_ = 0;
};
