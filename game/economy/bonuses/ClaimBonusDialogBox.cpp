#include "game/economy/bonuses/ClaimBonusDialogBox.h"

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "game/economy/bonuses/BonusCheer.h"
#include "game/foundation/CoinCollector.h"
#include "game/foundation/providers/IInterstitials.h"
#include "game/ui/dialogs/DialogBoxCreator.h"
#include "game/ui/flow/MySceneManager.h"
#include "game/ui/panels/ButtonSound.h"
#include "game/ui/panels/DeactivatePanelControl.h"
#include "game/ui/parents/VideosForCoins.h"

void ClaimBonusDialogBox::SetPanel() { panelControl = std::make_unique<DeactivatePanelControl>(Panel.Get(), image.Get()); }

void ClaimBonusDialogBox::OnStart() {
    startScene_ = MySceneManager::StartScene().Listen(this, &ClaimBonusDialogBox::OnStartScene);
    ListenToAds();
}

void ClaimBonusDialogBox::ListenToAds() {
    // The ad manager may come after this panel: it is looked for again at every home load.
    if (adReady_) return;
    if (IInterstitials* ads = GetRuntime().Get<IInterstitials>()) adReady_ = ListenAdReady(*ads, this, &ClaimBonusDialogBox::OnAdReady);
}

void ClaimBonusDialogBox::OnAdReady(bool ready) { isAdReady = ready; }

void ClaimBonusDialogBox::OnStartScene() {
    // Back home the window runs at its own pace again; the mini games ask for theirs.
    if (engine::Platform* platform = GetRuntime().GetPlatform()) platform->SetTargetFrameRate(0);
    ListenToAds();
    if (doubling_) return;
    score = CoinCollector::GetScore();
    if (score <= 0 || IsOpen()) return;
    if (engine::LocalizedText* text = message.Get()) text->SetParams(text->key, {std::to_string(score)});
    // Twice the coins for a clip is a video for coins: the parents may have turned those off.
    OfferVideo(VideosForCoins::Offered());
    OpenPanel();
    BonusCheer::PlayJingle();
}

void ClaimBonusDialogBox::OfferVideo(bool offered) {
    if (engine::GameObject* watch = watchButton.Get()) watch->SetActive(offered);
    if (engine::RectTransform* claim = claimButton.Get()) claim->anchoredPosition.x = offered ? claimButtonBesideX : 0.0f;
}

void ClaimBonusDialogBox::OnClaimClicked() {
    PlayButtonSound();
    ClosePanel();
}

void ClaimBonusDialogBox::OnWatchClicked() {
    PlayButtonSound();
    if (!VideosForCoins::Offered()) return;
    // Today's are spent: he says so, and the claim waits with its coins.
    if (!VideosForCoins::LeftToday()) return VideosForCoins::ComeBackTomorrow(GetRuntime());
    IInterstitials* ads = GetRuntime().Get<IInterstitials>();
    DialogBoxCreator* dialogs = DialogBoxCreator::Instance();
    if (isAdReady && ads) {
        engine::Ref<ClaimBonusDialogBox> self(this);
        ads->ShowAd(
            [self] {
                if (ClaimBonusDialogBox* claim = self.Get()) claim->OnAdWatched();
            },
            true);
        return;
    }
    // The panel stays open with its coins.
    if (dialogs) dialogs->CreateNewDialogBox(PhraseBuilder("Dialog_PleaseConnectToInternet"), PhraseBuilder("OK"), true, nullptr);
}

void ClaimBonusDialogBox::OnAdWatched() {
    if (doubling_ || score <= 0) return;
    const int doubled = 2 * score;
    score = 0;
    doubling_ = true;
    VideosForCoins::CountOne();
    // The collector keeps the plain coins until the doubled ones are paid: a quit now offers them again.
    auto pay = [doubled](ButtonClickType) {
        BonusCheer::PayCoins(doubled, CoinCollector::ResetScore);
        if (ClaimBonusDialogBox* claim = ClaimBonusDialogBox::Instance()) claim->doubling_ = false;
    };
    ClosePanel();
    BonusCheer::PlayJingle();
    DialogBoxCreator* dialogs = DialogBoxCreator::Instance();
    if (!dialogs) {
        engine::Log::Warning("bonus", "no dialogs to show the doubled coins; they are given at once");
        return pay(ButtonClickType::ACCEPT);
    }
    dialogs->CreateNewDialogBox(PhraseBuilder("Dialog_CongratsDoubledCoins"), coinsImage, PhraseBuilder("Dialog_ClaimCoinsAmount", {doubled}),
                                false, pay);
}

void ClaimBonusDialogBox::ClosePanel() {
    BasePanel<ClaimBonusDialogBox>::ClosePanel();
    PayScore();
}

void ClaimBonusDialogBox::PayScore() {
    if (score <= 0) return;
    const int coins = score;
    score = 0;
    // Paid and emptied in one commit; coins the save cannot keep stay collected, offered again at home.
    BonusCheer::PayCoins(coins, CoinCollector::ResetScore);
}
