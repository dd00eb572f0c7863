#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

/// Opens and closes the boy's mouth while his AudioSource plays: the share of the sound in
/// the voice band (200-800 Hz), smoothed over the last frames, turns the mouth bone about its
/// depth axis. Enabled while he talks; enabling and disabling close the mouth.
class TalkControl : public engine::Component {
public:
    static constexpr int FREQUENCY = 48000;
    static constexpr int SAMPLECOUNT = 1024;

    /// The mouth bone; may be absent.
    engine::Ref<engine::GameObject> mouth;
    /// The emitter whose output is analysed: the one the voice repeater plays through.
    engine::Ref<engine::AudioSource> audioSource;
    /// Degrees of rotation per unit of smoothed band level.
    int volume = 40;
    /// Frames in the moving average.
    int sizeFilter = 5;

    const glm::vec3& InitialRotation() const { return initialRotation; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    float HumanFreq(float low, float high) const;
    float MovingAverage(float value);
    void CloseMouth();

    glm::vec3 initialRotation{0.0f};
    float initialZpos = 0.0f;
    std::vector<float> spectrum;
    std::vector<float> filter;
    float filterSum = 0.0f;
    int posFilter = 0;
    int qSamples = 0;
};
