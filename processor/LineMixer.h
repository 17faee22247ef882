#pragma once

#include "MetaParameter.h"

#include <juce_dsp/juce_dsp.h>

// The last stage of a block: each line blended with the dry input under its own mix, the two
// blends summed (halved-ish by the auto gain when both lines run), blended with the input under
// the main mix into the host buffer, then the output limiter.
class LineMixer
{
public:
    static constexpr float mixGlide = 0.01f;
    static constexpr float limiterReleaseMs = 0.0f;
    static constexpr float limiterThresholdDb = 0.0f;

    // What the framework's limiter adds to a signal below its threshold: its fixed 4:1 first stage
    // is made up by 10 dB x (1 - 1/4) / 2, less the threshold.
    static constexpr double limiterMakeUpDb = 3.75 - limiterThresholdDb;

    // One line as the mix sees it: its dry copy of the input, its processed signal, its mix
    // (followed sample by sample) and its bypass.
    struct LineInput
    {
        const juce::AudioBuffer<float>& dry;
        const juce::AudioBuffer<float>& processed;
        const FloatParameter& mix;
        const BoolParameter& isBypass;
        float& mixSmoothed;
    };

    // The master section: main mix, auto gain switch and the output limiter.
    struct Master
    {
        const FloatParameter& mainMix;
        const BoolParameter& isAutogain;
        float& mainMixSmoothed;
        juce::dsp::Limiter<float>& limiter;
    };

    LineMixer (const LineInput& upper, const LineInput& lower, const Master& master) noexcept;

    // Mixes numSamples samples into the first two channels of buffer, then limits them.
    void process (juce::AudioBuffer<float>& buffer, int numSamples) noexcept;

    // The line and main mix glides start at their parameters' values, as if long settled there.
    void settle() noexcept;

    // The two halves of process: the line and main mixes with the auto gain, and the limiter.
    void mix (juce::AudioBuffer<float>& buffer, int numSamples) noexcept;
    void limit (juce::AudioBuffer<float>& buffer, int numSamples) noexcept;

    const LineInput& getUpper() const noexcept { return upper; }
    const LineInput& getLower() const noexcept { return lower; }
    const Master& getMaster() const noexcept { return master; }

    // Resets and prepares the limiter with its fixed settings.
    static void prepareLimiter (juce::dsp::Limiter<float>& limiter, const juce::dsp::ProcessSpec& spec);

    // Gain that keeps two lines from doubling the level: 0.5 with both mixes fully wet, 1 with both dry.
    static constexpr float autoGain (float upperMix, float lowerMix) noexcept
    {
        return ((1.0f - upperMix) + (1.0f - lowerMix)) * 0.25f + 0.5f;
    }

private:
    LineInput upper;
    LineInput lower;
    Master master;
};
