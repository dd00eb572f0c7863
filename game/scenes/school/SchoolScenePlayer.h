#pragma once
#include "game/scenes/common/PerformingScenePlayer.h"

/// Bimbly in a classroom: each lesson of the shop is one animation of him named by its id
/// (a rhyme said, a little scene acted), and his eyes follow the child's finger.
class SchoolScenePlayer : public PerformingScenePlayer<SchoolScenePlayer> {
public:
    /// Kept with the scene's data; the lessons' own lengths set their pace.
    float activityTimeMultiplier = 1.0f;

    SchoolScenePlayer() { Initialize(this); }
};
