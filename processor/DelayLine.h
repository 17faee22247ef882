#pragma once

#include "DelayLineState.h"
#include "MetaParameter.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <cstdint>
#include <vector>

// One delay line: an eight-second stereo memory, written with the input plus a feedback
// carry and read behind the write position with linear interpolation. Both lines run
// through this class, each on its own state, memory, line buffer and parameters.
class DelayLine
{
public:
    static constexpr int32_t memorySeconds = 8;

    // What the line reads, afresh for every sample.
    struct Parameters
    {
        const BoolParameter& isBypass;
        const BoolParameter& isMS;
        const BoolParameter& isTriplet;
        const FloatParameter& time;
        const FloatParameter& tempo;
        const FloatParameter& feed;
        const FloatParameter& delayWet;
    };

    DelayLine (const Parameters& parameters, DelayLineState& state, juce::AudioBuffer<float>& memory,
               juce::AudioBuffer<float>& lineBuffer) noexcept;

    // Gives the line a new silent memory for the rate and restarts it. The rate, length and
    // memory are stored together only once the memory exists, so a failed allocation leaves
    // the line as it was.
    void rebuild (int32_t sampleRate);

    // Silences the memory where it is and restarts the write position; allocates nothing.
    void clear() noexcept;

    // The feedback and wet glides start at their parameters' values, as if long settled there.
    void settle() noexcept;

    // Runs the line in place over the first numSamples samples of its line buffer.
    void process (int numSamples, float hostBpm, const std::vector<float>& delayBarTable) noexcept;

    const Parameters& getParameters() const noexcept { return parameters; }

    // Delay time in tempo mode: the tempo step picks a note length in sixteenths of a
    // four-beat bar; a triplet lasts two thirds of it.
    static float tempoDelayMs (float tempoNormalised, bool triplet, float hostBpm,
                               const std::vector<float>& delayBarTable) noexcept;

    // Fractional read position for a delay, always inside [0, length).
    static float readPositionFor (float delayMs, int32_t sampleRate, int32_t writeIndex, int32_t length) noexcept;

    // Samples of one trip round the feedback loop for a delay: how far the read lags the write
    // inside the memory (a longer delay wraps), plus the sample by which the feedback carry follows.
    static double loopSamples (float delayMs, int32_t sampleRate) noexcept;

private:
    bool hasUsableMemory (int numSamples) const noexcept;

    Parameters parameters;
    DelayLineState& state;
    juce::AudioBuffer<float>& memory;
    juce::AudioBuffer<float>& lineBuffer;
};
