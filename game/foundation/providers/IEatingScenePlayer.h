#pragma once

/// The eating scenes' character controller; that it exists says the scene is an eating scene.
class IEatingScenePlayer {
public:
    virtual ~IEatingScenePlayer() = default;
};
