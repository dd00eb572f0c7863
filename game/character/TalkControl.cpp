/*
 * Turns the sound being played into a mouth angle once per frame. The spectrum bins of the voice
 * band are averaged, that level is smoothed over recent frames, and the result times volume is
 * added to the mouth's rest z angle. The rest angles are read once at creation, and each frame
 * starts from them, so the rotation does not drift.
 */
#include "game/character/TalkControl.h"

#include <algorithm>
#include <cmath>

void TalkControl::OnCreate() {
    if (mouth) initialRotation = mouth->transform.LocalEulerAngles();
    initialZpos = initialRotation.z;
}

void TalkControl::OnStart() { spectrum.assign(SAMPLECOUNT, 0.0f); }

void TalkControl::OnEnable() { CloseMouth(); }
void TalkControl::OnDisable() { CloseMouth(); }

void TalkControl::CloseMouth() {
    if (mouth) mouth->transform.LocalEulerAngles(initialRotation);
}

void TalkControl::OnUpdate() {
    // HumanFreq indexes the spectrum without a bounds check, so it needs its full length before
    // the first use.
    if (spectrum.empty()) spectrum.assign(SAMPLECOUNT, 0.0f);
    // Silence keeps the last spectrum: the mouth holds its opening until disabled.
    if (audioSource && audioSource->IsPlaying())
        audioSource->GetSpectrumData(spectrum, 0, engine::FftWindow::BlackmanHarris);
    if (!mouth) return;
    const float smoothed = MovingAverage(HumanFreq(200.0f, 800.0f));
    mouth->transform.LocalEulerAngles(
        {initialRotation.x, initialRotation.y, initialZpos + smoothed * static_cast<float>(volume)});
}

float TalkControl::HumanFreq(float low, float high) const {
    const int from = static_cast<int>(std::floor(low * SAMPLECOUNT * 2 / FREQUENCY));
    const int to = static_cast<int>(std::floor(high * SAMPLECOUNT * 2 / FREQUENCY));
    float sum = 0.0f;
    for (int i = from; i <= to; ++i) sum += spectrum[static_cast<std::size_t>(i)];
    return sum / static_cast<float>(to - from + 1);
}

// Ring buffer with a running sum: the new value replaces the oldest, so no frame has to add up the
// entire window. The window size is taken from sizeFilter at the first call.
float TalkControl::MovingAverage(float value) {
    if (filter.empty()) filter.assign(static_cast<std::size_t>(std::max(sizeFilter, 1)), 0.0f);
    const int size = static_cast<int>(filter.size());
    filterSum = filterSum + value - filter[static_cast<std::size_t>(posFilter)];
    filter[static_cast<std::size_t>(posFilter)] = value;
    ++posFilter;
    // Checked before the index wraps, so the divisor can reach the full size. With five slots the
    // first frame divides by 1, the third by 3, and from the fifth on by 5, which keeps the
    // unfilled slots from pulling the average down.
    if (posFilter > qSamples) qSamples = posFilter;
    posFilter = posFilter % size;
    return filterSum / static_cast<float>(qSamples);
}
