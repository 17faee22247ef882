#pragma once

#include "BenchmarkWork.h"

#include "processor/PluginProcessor.h"

// The whole processor with every stage running on both lines: swept EQs (a low-pass and a
// peak), auto-pan, and the reverb of one ambient type, timed only once both responses are in.
class EveryStageWork : public BenchmarkWork
{
public:
    EveryStageWork (double sampleRate, int blockSize, int ambientType);

    void process (juce::AudioBuffer<float>& block) override;

private:
    AmbrelAudioProcessor processor;
    juce::MidiBuffer midi;
};
