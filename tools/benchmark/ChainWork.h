#pragma once

#include "BenchmarkWork.h"

#include "processor/PluginProcessor.h"

// The whole plug-in processor, prepared as a host would, with settings chosen by the scenario
// (tests/support/ChainScenarios.h). A scenario with reverbs is timed only once both responses
// are in.
class ChainWork : public BenchmarkWork
{
public:
    using Settings = std::function<void (AmbrelAudioProcessor&)>;

    enum class Responses
    {
        notAwaited,
        awaited
    };

    ChainWork (double sampleRate, int blockSize, const Settings& settings, Responses responses = Responses::notAwaited);

    void process (juce::AudioBuffer<float>& block) override;

private:
    AmbrelAudioProcessor processor;
    juce::MidiBuffer midi;
};
