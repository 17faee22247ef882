#pragma once

#include <juce_dsp/juce_dsp.h>

#include <cstddef>
#include <cstdint>
#include <memory>

// One line's ambient reverb. The fixed latency keeps the convolution on large
// uniform partitions and gives every impulse response the same pre-delay.
class CustomConvReverb
{
public:
    static constexpr int32_t fixedLatency = 8192;

    CustomConvReverb()
        : latency (fixedLatency),
          convolution (std::make_unique<juce::dsp::Convolution> (juce::dsp::Convolution::Latency { latency }))
    {
    }

    // Posts an embedded response to the convolution's own loader thread and returns at once;
    // the current response keeps playing until the new one is ready.
    void requestImpulseResponse (const void* data, size_t sizeInBytes)
    {
        convolution->loadImpulseResponse (data, sizeInBytes, juce::dsp::Convolution::Stereo::yes,
                                          juce::dsp::Convolution::Trim::yes, 0, juce::dsp::Convolution::Normalise::yes);
        ++requestedLoads;
    }

    int32_t latency;
    std::unique_ptr<juce::dsp::Convolution> convolution;

    // How many responses were asked for since construction.
    int32_t requestedLoads = 0;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CustomConvReverb)
};
