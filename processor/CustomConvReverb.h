#pragma once

#include <juce_dsp/juce_dsp.h>

#include <cstdint>
#include <memory>

// One line's ambient reverb. The fixed latency keeps the convolution on large
// uniform partitions and gives every impulse response the same pre-delay.
class CustomConvReverb
{
public:
    CustomConvReverb()
        : latency (8192),
          convolution (std::make_unique<juce::dsp::Convolution> (juce::dsp::Convolution::Latency { latency }))
    {
    }

    int32_t latency;
    std::unique_ptr<juce::dsp::Convolution> convolution;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CustomConvReverb)
};
