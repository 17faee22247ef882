#pragma once

#include "BenchmarkWork.h"

// The least any two-line stereo delay must do: two stereo 8 s memories, each written with the
// input plus feedback and read with linear interpolation, the two lines' wet signals summed.
// Written plainly, without parameters, smoothing or anything else of the plug-in.
class BareDelayBaseline : public BenchmarkWork
{
public:
    BareDelayBaseline (double sampleRate, int blockSize);

    void process (juce::AudioBuffer<float>& block) override;

private:
    struct Line
    {
        std::vector<float> memory[2];
        float delaySamples = 0.0f;
        int writeIndex = 0;
    };

    void processLine (Line& line, const float* const* input, float* const* output, int numSamples) noexcept;

    Line lines[2];
    int length = 0;
    juce::AudioBuffer<float> dry;
};
