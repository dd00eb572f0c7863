/*
 * Looks the RectTransform up on each call, so no stored pointer can go stale.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::GetRectTransform() const { return Host().GetComponent<RectTransform>(); }

}  // namespace engine
