#include "game/ads/AdIds.h"

#include <cmath>

#include "engine/core/Runtime.h"

namespace zep::ads {

namespace {
// A desktop does not say how large its pixels are; this is the usual tablet density.
constexpr double DESKTOP_DOTS_PER_INCH = 160.0;
}  // namespace

bool IsTabletOrNot(double widthPixels, double heightPixels, double dotsPerInch) {
    if (!(dotsPerInch > 0.0)) return false;
    return std::hypot(widthPixels / dotsPerInch, heightPixels / dotsPerInch) > 6.5;
}

bool IsTablet() {
    const glm::ivec2 size = engine::Runtime::Current().ScreenSize();
    return IsTabletOrNot(size.x, size.y, DESKTOP_DOTS_PER_INCH);
}

}  // namespace zep::ads
