#pragma once

/// Where a mini game leaves its score: the collector the home scene pays from, and the trace.
namespace MiniGameScore {

/// The score the next game starts from: what was collected since the child last came home.
int Collected();
/// The game's score now; the collector holds it until it is claimed at home.
void Report(int score);

}  // namespace MiniGameScore
