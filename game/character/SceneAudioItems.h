#pragma once
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

/// Registers a scene's own emitters with the scene sound player while the scene is loaded.
class SceneAudioItems : public engine::Component {
public:
    std::vector<engine::Ref<engine::AudioSource>> ExternalSounds;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::vector<engine::AudioSource*> Live() const;
};
