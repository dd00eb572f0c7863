#pragma once

namespace engine {
class Scene;
}
class AdScreens;
class InternalAdManager;

/// The look of what the simulated ad networks show: the break card and the rewarded clip, each
/// a full-screen canvas with the boy on a stage canvas just above it, kept for the whole run.
/// They sit above the loading panel and below the parental gate.
namespace AdScreensView {
/// Canvas orders: the screen, then the boy's stage.
constexpr int SCREEN_ORDER = 104;
constexpr int STAGE_ORDER = 105;

/// Builds both screens and the provider that shows them and `housePromotion`.
AdScreens& Build(engine::Scene& scene, InternalAdManager* housePromotion);
}  // namespace AdScreensView
