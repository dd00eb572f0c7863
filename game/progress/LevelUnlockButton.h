#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/providers/IItemUnlocks.h"

/// One step of the level ladder: its number, its state picture (done, current, locked), a
/// gift or birthday picture where the level carries one, what completing it pays and the
/// catalogue items it unlocks. Tapping it shows those items.
class LevelUnlockButton : public engine::Component {
public:
    int levelID = 0;
    int levelCompletionAmount = 0;
    bool hasBonus = false;
    /// The gift or birthday picture; its object shows only where the level carries one.
    engine::Ref<engine::Image> bonusSprite;
    /// The state picture.
    engine::Ref<engine::Image> currentSprite;
    /// The glow behind the current level.
    engine::Ref<engine::Image> highLightSprite;
    engine::Ref<engine::Text> levelText;
    /// The catalogue items this level unlocks.
    std::vector<LevelUnlock> iapObjects;

    /// `sprite` empty for none.
    void SetProperties(int i, int completionAmount, bool bonus, const std::string& sprite);
    void AddLevelUnlockButton(const LevelUnlock& item) { iapObjects.push_back(item); }
    void UpdateIcon(const std::string& icon, bool highLight);
    /// The bonus of a reached level is collected: its picture goes, its place stays.
    void DisableBonusSprite();

    int GetLevelCompletionAmount() const { return levelCompletionAmount; }
    bool HasBonus() const { return hasBonus; }
    int GetLevelID() const { return levelID; }
    /// The amount, four times over with the bonus.
    int GetTotalAmount() const;
    /// The click sound, then the ladder shows this level's items.
    void OnClickHandle();
};
