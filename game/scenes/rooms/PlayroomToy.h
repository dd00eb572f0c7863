#pragma once
#include "game/economy/NonConsumableObject.h"

/// A toy of the playroom's shop. Shown (chosen or browsed), he gets ready to play with it;
/// chosen with "Play", he plays.
class PlayroomToy : public NonConsumableObject {
public:
    void Show() override;
    void OnSelected() override;
};
