#pragma once

namespace engine {
class GameObject;
}
class ClaimBonusDialogBox;

/// The festive card of the mini-game coin claim: a heap of coins among sparkles, the message
/// with the score, and its two buttons (take the coins, or watch a video for twice as many).
namespace ClaimBonusView {
/// Builds the closed panel under `dialogs` (the dialogs' layer, so a dialog it opens shows in front).
ClaimBonusDialogBox& Build(engine::GameObject& dialogs);
}  // namespace ClaimBonusView
