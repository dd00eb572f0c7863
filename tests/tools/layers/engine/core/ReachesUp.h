// Fixture of the include check: core may include only core.
#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Fine.h"
#include "engine/render/Painter.h"
