/*
 * Fills one ladder step from the values it is given, works out what the step pays, and hands taps
 * to the ladder panel. SetProperties comes first and AddLevelUnlockButton after it, because
 * setting the properties empties the list of unlocked items.
 */
#include "game/progress/LevelUnlockButton.h"

#include "game/progress/LevelLadderPanel.h"
#include "game/progress/LevelRewards.h"
#include "game/ui/panels/ButtonSound.h"

void LevelUnlockButton::SetProperties(int i, int completionAmount, bool bonus, const std::string& sprite) {
    levelID = i;
    iapObjects.clear();
    if (engine::Text* text = levelText.Get()) text->SetText(std::to_string(i));
    hasBonus = bonus;
    levelCompletionAmount = completionAmount;
    if (engine::Image* picture = bonusSprite.Get()) {
        picture->Host().SetActive(hasBonus || !sprite.empty());
        picture->sprite = sprite;
        // A reused button may have lost its picture to DisableBonusSprite(), so it is switched on
        // again here.
        picture->Enabled(true);
    }
}

void LevelUnlockButton::UpdateIcon(const std::string& icon, bool highLight) {
    if (engine::Image* picture = currentSprite.Get()) picture->sprite = icon;
    if (engine::Image* glow = highLightSprite.Get()) glow->Enabled(highLight);
}

void LevelUnlockButton::DisableBonusSprite() {
    if (engine::Image* picture = bonusSprite.Get()) picture->Enabled(false);
}

int LevelUnlockButton::GetTotalAmount() const {
    // With an amount of 80, as for level 4, a bonus step pays 80 * 4 = 320.
    return hasBonus ? levelCompletionAmount * LevelRewards::BONUS_FACTOR : levelCompletionAmount;
}

void LevelUnlockButton::OnClickHandle() {
    PlayButtonSound();
    if (LevelLadderPanel* ladder = LevelLadderPanel::Instance()) ladder->ShowItems(*this);
}
