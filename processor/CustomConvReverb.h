#pragma once

#include <juce_dsp/juce_dsp.h>

// One line's ambient reverb. The fixed latency keeps the convolution on its
// uniform-partition path and gives every impulse response the same delay.
class CustomConvReverb
{
public:
    static constexpr int fixedLatency = 8192;

    CustomConvReverb() = default;

    juce::dsp::Convolution convolution { juce::dsp::Convolution::Latency { fixedLatency } };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CustomConvReverb)
};
