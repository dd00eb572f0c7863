#pragma once
#include "engine/core/Runtime.h"
#include "game/economy/bonuses/InitialCoinsGiveaway.h"
#include "game/foundation/LocalStorage.h"

namespace bench {

/// A benchmark's runtime: the source tree's assets, an in-memory save, drawing on or off.
inline engine::RuntimeOptions Options(bool render) {
    engine::RuntimeOptions o;
    o.assetDir = BIMBLY_SOURCE_ASSETS;
    o.render = render;
    return o;
}

/// A save whose first-run gift was taken, so the room is measured without the gift in front of it.
inline void TakeTheFirstRunGift() { LocalStorage::SetBool(InitialCoinsGiveaway::CLAIMED_KEY, true); }

}  // namespace bench
