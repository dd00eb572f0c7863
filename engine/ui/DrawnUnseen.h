#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {

/// While enabled, its element and everything below it are drawn where nothing shows (closed
/// panels and faded parts too) and no touch reaches them: their pictures and texts are made at
/// the sizes they will be shown at, a little before they are shown, instead of all in the
/// frame that shows them. At most NEW_PER_FRAME of them are made a frame, so making them weighs
/// on no frame; the rest follow in the next frames. Disabled to show the element.
class DrawnUnseen : public Component {
public:
    static constexpr std::uint64_t NEW_PER_FRAME = 1;
};

}  // namespace engine
