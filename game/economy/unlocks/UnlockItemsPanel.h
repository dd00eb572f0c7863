#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/ItemDefinition.h"
#include "game/economy/unlocks/ItemUnlockButton.h"
#include "game/foundation/providers/IItemsUnlockPanel.h"
#include "game/ui/panels/BasePanel.h"
#include "game/ui/panels/ICoinPanelControl.h"

/// A level's details over the level ladder: whether the level is reached, what completing it
/// pays, and the items it unlocks, one at a time with arrows, each for sale from here.
class UnlockItemsPanel : public BasePanel<UnlockItemsPanel>, public ICoinPanelControl, public IItemsUnlockPanel {
public:
    engine::Ref<ItemUnlockButton> iapObject;
    /// The headers of a level above the player's and of a level the player has come to.
    engine::Ref<engine::GameObject> lockedItemsPanel;
    engine::Ref<engine::GameObject> unlockItemsPanel;
    /// Every text that names the level.
    std::vector<engine::Ref<engine::LocalizedText>> levelTexts;
    /// Captions of the item area for a reached and for a locked level.
    engine::Ref<engine::GameObject> unlockedText;
    engine::Ref<engine::GameObject> unlockablesText;
    engine::Ref<engine::GameObject> unlockablesObjPanel;
    /// The reward still to earn, and the reward earned; their argument is the amount.
    engine::Ref<engine::LocalizedText> pointsTextEarnVal;
    engine::Ref<engine::LocalizedText> pointsTextEarnedVal;
    engine::Ref<engine::Text> bonusText;
    /// The coin of the reward row, grey while the reward is still to earn.
    engine::Ref<engine::Image> pointImage;
    /// The coin, the reward text and the bonus, side by side.
    engine::Ref<engine::RectTransform> rewardRow;
    engine::Ref<engine::Button> nextBtn;
    engine::Ref<engine::Button> prevBtn;
    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::RectTransform> coinTransform;

    /// The level shown and its items found in the catalogue.
    LevelDetails level;
    std::vector<ItemDefinition> items;
    int index = 0;

    UnlockItemsPanel() { Initialize(this); }

    void Show(const LevelDetails& details) override;
    void Hide() override;
    void ShowNext();
    void ShowPrevious();
    void ShowUnlockedItem(int i);
    engine::RectTransform* CoinTransform() const override { return coinTransform.Get(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void SetPanel() override;

private:
    void ShowReward(int playerLevel);
    void ShowHeader(int playerLevel);
    void FindItems();
    void UpdateArrows();
    static void FitWidth(engine::Text& text, const std::string& shown);
};
