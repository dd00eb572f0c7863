#pragma once
#include "game/economy/bonuses/InitialCoinsGiveaway.h"
#include "game/foundation/LocalStorage.h"

namespace test {

/// The save of a child who has taken the first-run gift already, so the room opens with no
/// gift in front of it.
inline void TakeTheFirstRunGift() { LocalStorage::SetBool(InitialCoinsGiveaway::CLAIMED_KEY, true); }

}  // namespace test
