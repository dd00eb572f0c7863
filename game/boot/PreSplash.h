#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Slider.h"

/// In the first scene: shows the boot bar while "Splash" and then the home scene load, then
/// removes itself.
class PreSplash : public engine::Component {
public:
    engine::Ref<engine::Slider> slider;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    engine::Routine Boot(std::string splash, std::string home);
    /// Loads one scene, driving the bar from `base` over half its length; the scene replaces
    /// the shown one no sooner than game time `notBefore`. Before the `last` one shows, the
    /// bar goes.
    engine::Routine LoadHalf(std::string name, float base, double notBefore, bool last);
    double Now() const;

    /// Progress at which a held load is ready to replace the shown scene.
    static constexpr float READY = 0.9f;
    void Bar(float value);
};
