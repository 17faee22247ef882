#pragma once

#include "BenchmarkWork.h"

#include "processor/PluginProcessor.h"

// The whole plug-in processor, prepared as a host would, with settings chosen by the scenario.
class ChainWork : public BenchmarkWork
{
public:
    using Settings = std::function<void (AmbrelAudioProcessor&)>;

    ChainWork (double sampleRate, int blockSize, const Settings& settings);

    void process (juce::AudioBuffer<float>& block) override;

    // Scenario settings.
    static void bothDelayLinesOnly (AmbrelAudioProcessor& processor);

private:
    AmbrelAudioProcessor processor;
    juce::MidiBuffer midi;
};
