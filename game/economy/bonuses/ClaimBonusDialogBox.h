#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/bonuses/BonusCheer.h"
#include "game/ui/panels/BasePanel.h"

/// The claim of the coins collected in the mini games, offered each time the child comes home
/// with some: take them, or watch a video and get twice as many. The collected coins stay in
/// the saved collector until they are in the wallet, so a quit at any moment loses none.
class ClaimBonusDialogBox : public BasePanel<ClaimBonusDialogBox> {
public:
    /// Switched on to show the panel, with its backdrop.
    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::Component> image;
    /// "{0}" is the score.
    engine::Ref<engine::LocalizedText> message;
    /// The video button, shown only while the parents allow videos for coins; without it the
    /// claim button stands in the middle, else at `claimButtonBesideX`.
    engine::Ref<engine::GameObject> watchButton;
    engine::Ref<engine::RectTransform> claimButton;
    float claimButtonBesideX = 0.0f;
    /// Picture of the doubled-coins dialog.
    std::string coinsImage = BonusCheer::COINS_PICTURE;
    /// Last availability the ad manager reported.
    bool isAdReady = false;
    /// Coins waiting to be claimed.
    int score = 0;

    ClaimBonusDialogBox() { Initialize(this); }

    /// Takes the coins as they are.
    void OnClaimClicked();
    /// A video first, then twice the coins; without an ad ready, asks to connect.
    void OnWatchClicked();
    /// Any way of closing pays the waiting coins as they are.
    void ClosePanel() override;

protected:
    void SetPanel() override;
    void OnStart() override;

private:
    void OnStartScene();
    void OnAdReady(bool ready);
    void ListenToAds();
    void OnAdWatched();
    void OfferVideo(bool offered);
    void PayScore();

    engine::ScopedSubscription startScene_;
    engine::ScopedSubscription adReady_;
    // The video was watched: the doubled coins wait for their dialog's button.
    bool doubling_ = false;
};
