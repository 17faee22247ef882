#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_dsp/juce_dsp.h>

#include <array>
#include <cstdint>

// One line's swept EQ: a stereo Direct Form I biquad whose coefficients glide toward
// a target once per block and ramp linearly across the block, so a sweep never clicks.
class BiquadLimiter
{
public:
    // Coefficient positions in `coefficients` and `previousCoefficients`.
    enum Index
    {
        a0,
        a1,
        a2,
        b0,
        b1,
        b2
    };

    explicit BiquadLimiter (const std::array<float, 6>& initialCoefficients) noexcept;

    // One glide step toward the target (a0, a1, a2, b0, b1, b2): 70 % of the remaining way.
    void updateCoefficients (const std::array<float, 6>& target, double filterRate) noexcept;

    // Takes the target at once, as if the glide had long arrived there: nothing ramps this block.
    void jumpTo (const std::array<float, 6>& target) noexcept;

    // Filters channels 0 and 1 in place, moving from the previous to the current coefficients.
    void process (const juce::dsp::AudioBlock<float>& block) noexcept;
    void process (juce::AudioBuffer<float>& buffer) noexcept;

    // Filters two blocks with two filters, exactly as two calls of process would. The four
    // recursions of two stereo filters run side by side where both blocks allow it.
    static void processPair (BiquadLimiter& first, const juce::dsp::AudioBlock<float>& firstBlock, BiquadLimiter& second,
                             const juce::dsp::AudioBlock<float>& secondBlock) noexcept;

    std::int32_t numChannels = 2;
    std::array<float, 6> coefficients {};
    std::array<float, 6> previousCoefficients {};

    // Per channel: x[n-1], x[n-2], y[n-1], y[n-2].
    std::array<float, 8> state {};

    double sampleRate = 0.0;

private:
    // How the coefficients move across one block.
    struct Ramp
    {
        std::array<float, 6> step;
        bool unitA0;
    };

    Ramp rampFor (int numSamples) const noexcept;

    template <int channelCount, bool divideByA0, int filterCount>
    static void filterChannels (BiquadLimiter* const (&filters)[filterCount], float* const (&channels)[filterCount][2],
                                int numSamples, const Ramp (&ramps)[filterCount]) noexcept;
};
