#pragma once

namespace engine {
class SceneManager;
}

/// The four meals: Bimbly at the dining table at breakfast, lunch, snack time and dinner, fed
/// from the tray. One builder; the meals differ only in their data (the room's time of day and
/// the menu of foods sold and eaten there).
namespace EatingScene {
constexpr const char* BREAKFAST = "Breakfast";
constexpr const char* LUNCH = "Lunch";
constexpr const char* SNACKS = "Snacks";
constexpr const char* DINNER = "Dinner";
void RegisterBreakfast(engine::SceneManager& scenes);
void RegisterLunch(engine::SceneManager& scenes);
void RegisterSnacks(engine::SceneManager& scenes);
void RegisterDinner(engine::SceneManager& scenes);
}  // namespace EatingScene
