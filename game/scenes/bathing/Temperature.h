#pragma once

/// The water of the shower, as the dial sets it and his "WaterVal" reads it.
enum class Temperature { Normal = 0, Cold = 1, Hot = -1 };
