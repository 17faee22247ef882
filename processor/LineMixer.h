#pragma once

#include "PluginProcessor.h"

// The last stage of a block: each line blended with the dry input under its own mix, the two
// blends summed (halved-ish by the auto gain when both lines run), blended with the input under
// the main mix into the host buffer, then the output limiter.
class LineMixer
{
public:
    static constexpr float mixGlide = 0.01f;
    static constexpr float limiterReleaseMs = 0.0f;
    static constexpr float limiterThresholdDb = 0.0f;

    explicit LineMixer (AmbrelAudioProcessor& processorToMix) noexcept;

    // Mixes numSamples samples into the first two channels of buffer, then limits them.
    void process (juce::AudioBuffer<float>& buffer, int numSamples) noexcept;

    // The two halves of process: the line and main mixes with the auto gain, and the limiter.
    void mix (juce::AudioBuffer<float>& buffer, int numSamples) noexcept;
    void limit (juce::AudioBuffer<float>& buffer, int numSamples) noexcept;

    // Resets and prepares the limiter with its fixed settings.
    static void prepareLimiter (juce::dsp::Limiter<float>& limiter, const juce::dsp::ProcessSpec& spec);

    // Gain that keeps two lines from doubling the level: 0.5 with both mixes fully wet, 1 with both dry.
    static constexpr float autoGain (float upperMix, float lowerMix) noexcept
    {
        return ((1.0f - upperMix) + (1.0f - lowerMix)) * 0.25f + 0.5f;
    }

private:
    AmbrelAudioProcessor& processor;
};
