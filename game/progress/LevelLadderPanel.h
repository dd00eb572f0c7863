#pragma once
#include <functional>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/progress/LevelUnlockButton.h"
#include "game/ui/panels/BasePanel.h"

/// The scene the ladder leads to when it closes after a level-up.
enum class ShowSceneAfterLevelUp { NONE = 0, START = 1, BIRTHDAY = 2 };

/// The ladder of levels, level 1 at the bottom, with the boy's figure on the current level.
/// It sets what each level pays and which items it unlocks; after a level-up it opens by
/// itself, walks the figure up, shows the new level's gifts, and on closing goes home (or to
/// the birthday party the first time level 10 is passed).
class LevelLadderPanel : public BasePanel<LevelLadderPanel> {
public:
    /// Levels above this stand the figure on this button.
    static constexpr int LAST_STANDING_BUTTON = 30;
    static constexpr float WALK_SECONDS = 1.0f;
    static constexpr const char* BIRTHDAY_SCENE = "Birthday";

    /// The buttons under `buttonsParent` (inactive ones too), level 1 first.
    std::vector<engine::Ref<LevelUnlockButton>> levelUnlockButtons;
    engine::Ref<engine::GameObject> buttonsParent;
    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::RectTransform> playerObj;
    engine::Ref<engine::ScrollRect> scrollRect;
    /// The gifts of the level shown: its box, its headline (level number) and its pictures.
    engine::Ref<engine::GameObject> giftsPanel;
    engine::Ref<engine::LocalizedText> giftsTitle;
    std::vector<engine::Ref<engine::Image>> giftSlots;

    int lastLevelPos = 0;
    ShowSceneAfterLevelUp showSceneAfter = ShowSceneAfterLevelUp::NONE;

    std::string currentLevelSprite;
    std::string levelCompletedSprite;
    std::string lockedLevelSprite;
    /// Cycled over the bonus levels; none is fine.
    std::vector<std::string> giftsSprite;
    std::string birthdaySprite;

    LevelLadderPanel() { Initialize(this); }

    /// Button i (level i + 1), or nullptr when there is none.
    LevelUnlockButton* GetLevelUnlockBtn(int i) const;
    /// Opens the ladder; with a level-up the figure walks and then the gifts show.
    void ShowStatusPanel(bool isLevelUp);
    /// The gifts of the level last announced; nothing above the last button.
    void ShowItemsUnlockPanel();
    /// `button`'s level in the level details panel; without one, the gifts box shows the items
    /// it unlocks (none for a level without items).
    void ShowItems(const LevelUnlockButton& button);
    void ClosePanel() override;

    void SetLevelUnlockItems();
    /// The listener of the level announcements.
    void ShowLevelUp(int i, bool isLevelUp);
    void UpdateLevelIcon(int i);
    void MovePlayerToLevelIcon(bool animate, std::function<void()> act);

protected:
    void OnCreate() override;
    void OnStart() override;
    void SetPanel() override;

private:
    void CollectButtons();
    /// The button the figure stands on for the level last announced; nullptr without buttons.
    LevelUnlockButton* StandingStep() const;
    static std::optional<glm::vec3> FigureTarget(const LevelUnlockButton* button);
    /// Places the figure at once, with no walk.
    void StandFigureOn(const LevelUnlockButton* button);
    /// The gifts box for `button`'s level; false when it has none to show.
    bool ShowGiftsBox(const LevelUnlockButton& button);
    void HideItems();
    /// Scrolls the ladder so that height `y` of the content (from its middle) is in view.
    void ScrollTo(float y, float contentHeight);
    void AddCatalogueUnlocks();

    engine::ScopedSubscription levelUp_;
};
