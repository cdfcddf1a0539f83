/*
 * Mixes, cuts and levels waves in memory. Times become sample counts in `samplesIn`, and decibels
 * become factors in `amplitude`. The level setters measure the wave first and then scale all of it
 * by one factor. They and `trim` rely on `peakOf` throwing on silence: it keeps them from dividing
 * by zero, and gives `trim` a sample to stop at.
 */
#include "assets/sound/wave.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tilepop::assets {
namespace {

using namespace std::chrono_literals;

constexpr double ceiling = -2.5;   // Vorbis overshoots the peaks it is given.
constexpr double inaudible = -42;  // Below the wave's own peak.
constexpr Seconds fadeOut = 30ms;

double amplitude(double decibels) {
    return std::pow(10.0, decibels / 20);
}

// Rounding comes before multiplying by the channels, so a position never splits a stereo pair: 10
// ms are 240 frames, or 480 samples in stereo. The time must not be negative.
std::size_t samplesIn(const Wave& wave, Seconds time) {
    return static_cast<std::size_t>(std::lround(time.count() * Wave::rate) * wave.channels);
}

double peakOf(const Wave& wave) {
    float peak = 0;
    for (const float sample : wave.samples) {
        peak = std::max(peak, std::abs(sample));
    }
    if (peak < amplitude(-90)) {
        throw std::runtime_error{"it is silent"};
    }
    return peak;
}

// Keeps a running sum of squares, adding the sample that enters the window and taking off the one
// that leaves. A shorter wave is still divided by the full window: 0.1 s at 0.5 RMS in a window of
// 0.4 s gives 0.25.
double loudnessOf(const std::vector<float>& samples, std::size_t window) {
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double entering = samples[i];
        const double leaving = i >= window ? samples[i - window] : 0;
        energy += entering * entering - leaving * leaving;
        most = std::max(most, energy);
    }
    return std::sqrt(most / static_cast<double>(window));
}

void scale(Wave& wave, double factor) {
    for (float& sample : wave.samples) {
        sample *= static_cast<float>(factor);
    }
}

}  // namespace

void Wave::mix(const Wave& other, Seconds start) {
    const std::size_t offset = samplesIn(*this, start);
    // The new places are zero, so a gap before `start` is silent.
    samples.resize(std::max(samples.size(), offset + other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i) {
        samples[offset + i] += other.samples[i];
    }
}

// Both ends are clamped, so a slice reaching past the end is shorter, or empty.
Wave Wave::slice(Seconds start, Seconds length) const {
    const float* first = samples.data() + std::min(samples.size(), samplesIn(*this, start));
    const float* last = samples.data() + std::min(samples.size(), samplesIn(*this, start + length));
    return {channels, {first, last}};
}

void Wave::setPeak(double decibels) {
    scale(*this, amplitude(decibels) / peakOf(*this));
}

void Wave::setLoudness(double decibels, Seconds window) {
    const double most = amplitude(ceiling) / peakOf(*this);
    const double wanted = amplitude(decibels) / loudnessOf(samples, samplesIn(*this, window));
    // With a peak of 0.5 the ceiling of about 0.75 allows a factor of 1.5, even if the loudness
    // asks for 2.
    scale(*this, std::min(most, wanted));
}

void Wave::trim() {
    const double floor = peakOf(*this) * amplitude(inaudible);
    while (std::abs(samples.back()) < floor) {
        samples.pop_back();
    }
    // At most a quarter of the wave fades: 1000 samples in mono lose 250, not 720. The very last
    // is multiplied by 0.
    const std::size_t fade = std::min(samplesIn(*this, fadeOut), samples.size() / 4);
    for (std::size_t i = 0; i < fade; ++i) {
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

void Wave::fold(Seconds length) {
    const std::size_t size = samplesIn(*this, length);
    if (size == 0) {
        throw std::runtime_error{"its loop has no length"};
    }
    for (std::size_t i = size; i < samples.size(); ++i) {
        // For a size of 4, sample 9 lands on 1, so a tail longer than the loop wraps several
        // times.
        samples[i % size] += samples[i];
    }
    samples.resize(size);
}

}  // namespace tilepop::assets
