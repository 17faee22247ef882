// What it costs to have the reverbs' responses in place before the first block: the time to
// construct an instance, the host's first preparation at several rates (both responses built on
// the host's thread), a preparation at an unchanged rate, a restore that changes both types before
// the first block, and the offline block that meets a type change. For comparison, how long the
// loader thread takes to bring a response to a real-time block, which is how long a first block
// would otherwise play without it.
// Run: build/tools/benchmark/brisvale_prepare_benchmark [rounds, default 10]

#include "processor/CustomConvReverb.h"
#include "processor/PluginProcessor.h"
#include "tests/support/ChainScenarios.h"
#include "tests/support/TemporaryHome.h"

#include <juce_events/juce_events.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace
{
    using Clock = std::chrono::steady_clock;
    using Line = AmbrelAudioProcessor::Line;
    constexpr int blockSize = 512;

    double millisecondsSince (Clock::time_point start)
    {
        return std::chrono::duration<double, std::milli> (Clock::now() - start).count();
    }

    // Times what `measure` does on each of a number of fresh instances; `setUp` runs before it, untimed.
    void row (const char* name, int rounds, const std::function<void (AmbrelAudioProcessor&)>& setUp,
              const std::function<void (AmbrelAudioProcessor&)>& measure)
    {
        std::vector<double> times;

        for (int round = 0; round < rounds; ++round)
        {
            AmbrelAudioProcessor processor;
            setUp (processor);
            const auto start = Clock::now();
            measure (processor);
            times.push_back (millisecondsSince (start));
        }

        std::sort (times.begin(), times.end());
        std::printf ("%-58s %9.1f %9.1f %9.1f\n", name, times.front(), times[times.size() / 2], times.back());
        std::fflush (stdout);
    }

    void setTypes (AmbrelAudioProcessor& processor, float upper, float lower)
    {
        ChainScenarios::setPlain (processor.upperTypeParam, upper);
        ChainScenarios::setPlain (processor.lowerTypeParam, lower);
    }

    void processBlocks (AmbrelAudioProcessor& processor, int numBlocks)
    {
        juce::AudioBuffer<float> buffer (2, blockSize);
        juce::MidiBuffer midi;

        for (int block = 0; block < numBlocks; ++block)
        {
            buffer.clear();
            processor.processBlock (buffer, midi);
        }
    }

    juce::MemoryBlock stateWithTypes (float upper, float lower)
    {
        AmbrelAudioProcessor processor;
        setTypes (processor, upper, lower);
        juce::MemoryBlock state;
        processor.getStateInformation (state);
        return state;
    }
}

int main (int argc, char** argv)
{
    TemporaryHome home;
    juce::ScopedJuceInitialiser_GUI juce;

    const auto rounds = argc > 1 ? std::max (3, std::atoi (argv[1])) : 10;
    const auto none = [] (AmbrelAudioProcessor&) {};

    std::printf ("each row: fresh instances, %d rounds, %d-sample blocks\n\n", rounds, blockSize);
    std::printf ("%-58s %9s %9s %9s\n", "", "min ms", "median ms", "max ms");

    // Every instance is made once untimed, so the responses' lengths are read and the files warm.
    AmbrelAudioProcessor();

    {
        std::vector<double> times;

        for (int round = 0; round < rounds * 5; ++round)
        {
            const auto start = Clock::now();
            AmbrelAudioProcessor processor;
            times.push_back (millisecondsSince (start));
        }

        std::sort (times.begin(), times.end());
        std::printf ("%-58s %9.1f %9.1f %9.1f\n", "construction", times.front(), times[times.size() / 2], times.back());
    }

    for (const auto rate : { 44100.0, 48000.0, 96000.0 })
    {
        const auto name = [rate] (const char* what)
        { return juce::String (what) + " at " + juce::String (rate / 1000.0) + " kHz"; };

        row (name ("first preparation, slot 1's types").toRawUTF8(), rounds, none,
             [rate] (AmbrelAudioProcessor& p) { ChainScenarios::prepare (p, rate, blockSize); });

        row (
            name ("first preparation, GIANT HALL on both lines").toRawUTF8(), rounds,
            [] (AmbrelAudioProcessor& p) { setTypes (p, 3.0f, 3.0f); },
            [rate] (AmbrelAudioProcessor& p) { ChainScenarios::prepare (p, rate, blockSize); });
    }

    row (
        "preparation again at 48 kHz", rounds,
        [] (AmbrelAudioProcessor& p)
        {
            ChainScenarios::prepare (p, 48000.0, blockSize);
            processBlocks (p, 1);
        },
        [] (AmbrelAudioProcessor& p) { ChainScenarios::prepare (p, 48000.0, blockSize); });

    // Slot 1 plays types 3 and 1; these rows change both lines to OPERA HALL.
    const auto operaHalls = stateWithTypes (5.0f, 5.0f);
    row (
        "restore of two new types before the first block, 48 kHz", rounds,
        [] (AmbrelAudioProcessor& p) { ChainScenarios::prepare (p, 48000.0, blockSize); },
        [&] (AmbrelAudioProcessor& p) { p.setStateInformation (operaHalls.getData(), (int) operaHalls.getSize()); });

    row (
        "offline block meeting two new types, 48 kHz", rounds,
        [] (AmbrelAudioProcessor& p)
        {
            p.setNonRealtime (true);
            ChainScenarios::prepare (p, 48000.0, blockSize);
            processBlocks (p, 2);
            setTypes (p, 5.0f, 5.0f);
        },
        [] (AmbrelAudioProcessor& p) { processBlocks (p, 1); });

    // The way a real-time block gets a new response: the loader thread builds it while blocks go on.
    row (
        "real time: a new type until the loader's response is in, 48 kHz", rounds,
        [] (AmbrelAudioProcessor& p)
        {
            ChainScenarios::prepare (p, 48000.0, blockSize);
            processBlocks (p, 2);
            setTypes (p, 5.0f, 5.0f);
        },
        [] (AmbrelAudioProcessor& p)
        {
            const auto deadline = Clock::now() + std::chrono::seconds (30);

            while (! ChainScenarios::responsesInstalled (p) && Clock::now() < deadline)
            {
                processBlocks (p, 1);
                std::this_thread::sleep_for (std::chrono::microseconds (500));
            }
        });

    return 0;
}
