#pragma once

/// What the scene shows of a collection: nothing, its saved or default item, or whatever it
/// shows already.
enum class ShowcaseType { HideAll = 0, SetSavedOrDefault = 1, LeaveAsIs = 2 };

/// What the action button does with an owned item.
enum class InteractionType { Select = 0, Play = 1 };

/// Whether a coin purchase asks first: always, never, or only when the price is doubled.
enum class ShowDialog { Yes = 0, No = 1, OnPriceChange = 2 };
