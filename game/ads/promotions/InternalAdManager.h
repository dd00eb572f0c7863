#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "game/ads/promotions/PromoData.h"
#include "game/foundation/IGenericPanelControl.h"

class ParentalGate;

/// The house promotion: a full-screen picture of one of the game's own places (or, where the
/// file names one, an app's store page) shown in place of an ad. Its list is read from the
/// promotion file when it is created; entries that cannot be shown (a bad link, a missing
/// picture, a scene the game does not have) are left out with one log line. Kept for the run.
class InternalAdManager : public engine::Component, public IGenericPanelControl {
public:
    static constexpr const char* DEFAULT_JSON_PATH = "InternalAd/PromoData.json";

    std::string jsonPath = DEFAULT_JSON_PATH;
    PromoJsonDatas promoJsonDatas;
    std::vector<PromoData> promoData;
    /// Switched on while the promotion shows.
    engine::Ref<engine::GameObject> panelObject;
    engine::Ref<engine::Image> panelImage;
    engine::Ref<engine::LocalizedText> caption;
    /// Asked before a store page opens.
    engine::Ref<ParentalGate> gate;
    /// Raised once per close.
    engine::Event<> onPanelClosed;
    int currentElement = -1;

    /// Reads the promotion file into `promoData`.
    void LoadData();
    bool IsReady() const { return !promoData.empty(); }
    /// Shows a promotion chosen at random; with nothing to show it closes at once.
    void Show();
    /// Shows, and runs `onClosed` once when this showing closes.
    void Show(std::function<void()> onClosed);
    /// The picture was tapped: the game's own place opens (and the promotion closes), a store
    /// page asks the grown-up first (the promotion stays until closed).
    void OnClick();
    /// The close button (or the back key).
    void OnClose();

    void OpenPanel() override {}
    void ClosePanel() override { OnClose(); }
    bool IsOpen() const override;
    bool AffectsSceneAudio() const override { return true; }
    void AffectsSceneAudio(bool) override {}
    bool MoveForward() const override { return true; }
    void MoveForward(bool) override {}

protected:
    void OnCreate() override;

private:
    std::vector<std::string> Accept(const PromoJsonDatas& file);

    std::function<void()> pendingClosed_;
};
