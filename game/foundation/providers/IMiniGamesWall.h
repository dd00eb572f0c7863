#pragma once

/// The wall of mini-game cards; that it exists says the mini games can be played.
class IMiniGamesWall {
public:
    virtual ~IMiniGamesWall() = default;
    virtual void OpenPanel() = 0;
};
