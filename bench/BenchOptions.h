#pragma once
#include "engine/core/Runtime.h"

namespace bench {

/// A benchmark's runtime: the source tree's assets, an in-memory save, drawing on or off.
inline engine::RuntimeOptions Options(bool render) {
    engine::RuntimeOptions o;
    o.assetDir = BIMBLY_SOURCE_ASSETS;
    o.render = render;
    return o;
}

}  // namespace bench
