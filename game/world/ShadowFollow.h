#pragma once
#include <glm/vec4.hpp>

#include "engine/core/Colored.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

/// A flat shadow that slides under a moving object and fades as the object rises.
class ShadowFollow : public engine::Component {
public:
    engine::Ref<engine::GameObject> objToFollow;
    /// Most world units a second the shadow lags behind the point under the object.
    float speed = 10.0f;
    /// Up to this height the shadow keeps its own alpha.
    float maxDistanceForFullIntensity = 1.0f;
    /// Above this height the shadow is invisible.
    float distanceForZeroIntensity = 6.0f;
    /// In between, alpha = 1 - height / offset.
    float offset = 5.0f;

    /// The alpha the shadow has at this height above or below its object.
    float AlphaAt(float heightDifference) const;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;

private:
    engine::Colored* material_ = nullptr;  // on this object: lives as long as the component
    glm::vec4 defaultColor{1.0f};
};
