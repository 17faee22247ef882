#pragma once

#include "BareDelayBaseline.h"

#include <juce_dsp/juce_dsp.h>

#include <array>
#include <memory>

// The bare delay lines plus what any two-line convolution reverb must do: two framework
// convolutions with the same response and fixed latency as the plug-in's reverbs, each fed
// the wet signal and added back. Nothing else: no sends per line, EQ, panning or smoothing.
class BareReverbBaseline : public BenchmarkWork
{
public:
    BareReverbBaseline (double sampleRate, int blockSize, int ambientType);

    void process (juce::AudioBuffer<float>& block) override;

private:
    BareDelayBaseline delays;
    std::array<std::unique_ptr<juce::dsp::Convolution>, 2> reverbs;
    juce::AudioBuffer<float> send;
};
