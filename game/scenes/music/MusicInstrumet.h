#pragma once
#include <vector>

#include "game/character/DelayedAudio.h"
#include "game/economy/NonConsumableObject.h"

/// An instrument of the music room's shop: the song he plays on it and one sound per key.
class MusicInstrumet : public NonConsumableObject {
public:
    /// Played whole in full-song mode, after its delay.
    DelayedAudio FullItemSound;
    /// One per key; only their clips are used.
    std::vector<DelayedAudio> NoteItemSounds;

    /// The purchase record, then the room starts it: a bought instrument plays at once.
    void OnPurchase() override;
    /// The helper hand from the first key of its panel to the second; at the only key when
    /// there is one; nothing without keys or without a panel.
    void ShowHelper();
};
