#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <functional>
#include <memory>
#include <vector>

// Something the benchmark times: built for one rate and block size, then fed block after block.
class BenchmarkWork
{
public:
    virtual ~BenchmarkWork() = default;

    // Processes one stereo block in place.
    virtual void process (juce::AudioBuffer<float>& block) = 0;
};

// One line of the benchmark table. A scenario with a baseline is printed with the ratio of its
// CPU time to that baseline's, measured in the same run at the same rate and block size.
struct BenchmarkScenario
{
    const char* key; // short name without spaces or commas, for --only and the CSV lines
    const char* name;
    std::function<std::unique_ptr<BenchmarkWork> (double sampleRate, int blockSize)> make;
    const char* baselineKey = nullptr;
};

// Every scenario, baselines first. Add a scenario here to have it timed.
std::vector<BenchmarkScenario> allBenchmarkScenarios();
