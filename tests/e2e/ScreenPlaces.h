#pragma once

/// Where the controls that many visits tap are, as screen fractions (y up) at 1280x720.
namespace e2e {

/// The main button of the dialog in front: the first-run gift's, "Buy", "Watch video", "Collect".
constexpr double DIALOG_BUTTON[] = {0.5, 0.3};

// At home: the buttons of the activities' groups.
constexpr double CARE[] = {0.894, 0.6};
constexpr double FOOD[] = {0.894, 0.475};
constexpr double FITNESS[] = {0.894, 0.35};
constexpr double SCHOOL[] = {0.894, 0.225};

// In an activity: the shop's action button ("Play", "Buy") and its next arrow; the house button.
constexpr double ACTION_BUTTON[] = {0.594, 0.125};
constexpr double NEXT_ARROW[] = {0.759, 0.201};
constexpr double HOUSE[] = {0.113, 0.80};

// In the bathroom: the brush in its cup right of the sink, the tube on its hook, the brush lying
// on the counter under the tube once pasted, and his mouth (the brush is held by its head).
constexpr double CUP[] = {0.6875, 0.424};
constexpr double TUBE[] = {0.309, 0.424};
constexpr double BRUSH_UNDER_TUBE[] = {0.24, 0.264};
constexpr double ON_HIS_MOUTH[] = {0.5, 0.505};

// The mini games: their button at home, the help's OK in a game, the game over's house button,
// and the claim of the coins a game brought home.
constexpr double GAMES_BUTTON[] = {0.082, 0.146};
constexpr double HELP_OK[] = {0.5, 0.151};
constexpr double GAME_OVER_HOME[] = {0.617, 0.354};
constexpr double CLAIM[] = {0.348, 0.2625};

}  // namespace e2e
