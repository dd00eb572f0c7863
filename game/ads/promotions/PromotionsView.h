#pragma once

namespace engine {
class GameObject;
class Image;
class Scene;
}  // namespace engine
class InternalAdManager;
class MoreAppsPanel;
class ParentalGate;

/// The look of the house promotion (a full-screen card with the picture, its line and a close
/// button, kept for the run) and of the more-apps panel (one big button per promotion in a
/// snapping row, with arrows). Both are made from the promotion file's entries.
namespace PromotionsView {
/// Canvas order of the house promotion: over the ad screens, under the parental gate.
constexpr int SORTING_ORDER = 106;

InternalAdManager& BuildHousePromotion(engine::Scene& scene, ParentalGate* gate);
/// On `panelCanvas`, one page per entry of `promotions`; `buttonIcon` is the picture on the
/// button that opens it (it cycles through the entries' pictures).
MoreAppsPanel& BuildMoreApps(engine::GameObject& panelCanvas, const InternalAdManager& promotions, ParentalGate* gate,
                             engine::Image* buttonIcon);
}  // namespace PromotionsView
