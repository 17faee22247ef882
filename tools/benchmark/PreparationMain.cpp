// What it costs to have the reverbs' responses in place before the first block: the time to
// construct an instance, the host's first preparation at several rates (both responses built on
// the host's thread), a preparation at an unchanged rate, a restore that changes both types before
// the first block, the offline block that meets a type change, and a burst of type changes before
// the first block. For comparison, how long the loader thread takes to bring a response to a
// real-time block, which is how long a first block would otherwise play without it.
// Run: build/tools/benchmark/brisvale_prepare_benchmark [rounds, default 10]

#include "processor/CustomConvReverb.h"
#include "processor/PluginProcessor.h"
#include "tests/support/ChainScenarios.h"
#include "tests/support/MessageLoop.h"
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

    // Prints the least, median and largest of the milliseconds `measure` returns for each of a
    // number of fresh instances.
    void timedRow (const char* name, int rounds, const std::function<double (AmbrelAudioProcessor&)>& measure)
    {
        std::vector<double> times;

        for (int round = 0; round < rounds; ++round)
        {
            AmbrelAudioProcessor processor;
            times.push_back (measure (processor));
        }

        std::sort (times.begin(), times.end());
        std::printf ("%-58s %9.1f %9.1f %9.1f\n", name, times.front(), times[times.size() / 2], times.back());
        std::fflush (stdout);
    }

    // Times what `measure` does on each of a number of fresh instances; `setUp` runs before it, untimed.
    void row (const char* name, int rounds, const std::function<void (AmbrelAudioProcessor&)>& setUp,
              const std::function<void (AmbrelAudioProcessor&)>& measure)
    {
        timedRow (name, rounds,
                  [&] (AmbrelAudioProcessor& processor)
                  {
                      setUp (processor);
                      const auto start = Clock::now();
                      measure (processor);
                      return millisecondsSince (start);
                  });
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

    // A burst of type changes before the first block (a validator setting every parameter 500
    // times, a host sweeping a type): how long it holds the thread it comes on, and how long until
    // the message thread has built the last types once it is over.
    const auto burst = [] (AmbrelAudioProcessor& p)
    {
        juce::Random random (40);

        for (int change = 0; change < 1000; ++change)
            setTypes (p, (float) random.nextInt ({ 1, 9 }), (float) random.nextInt ({ 1, 9 }));
    };
    const auto prepared = [] (AmbrelAudioProcessor& p) { ChainScenarios::prepare (p, 48000.0, blockSize); };
    const auto burstIsOver = [] (AmbrelAudioProcessor& p)
    { return ! p.typeChangeBursts.isInBurst (0) && ! p.typeChangeBursts.isInBurst (1); };
    std::vector<int> buildsPerBurst;

    row ("burst of 1000 changes of both types on the message thread", rounds, prepared, burst);

    timedRow ("burst on the thread the host prepared on", rounds,
              [&] (AmbrelAudioProcessor& p)
              {
                  auto milliseconds = 0.0;
                  std::thread host (
                      [&]
                      {
                          prepared (p);
                          const auto start = Clock::now();
                          burst (p);
                          milliseconds = millisecondsSince (start);
                      });
                  host.join();
                  return milliseconds;
              });

    row ("burst, then until its last types are built", rounds, prepared,
         [&] (AmbrelAudioProcessor& p)
         {
             const auto before = p.upperReverb->loadsBuiltNow + p.lowerReverb->loadsBuiltNow;
             burst (p);
             MessageLoop::runUntil ([&] { return burstIsOver (p); }, std::chrono::seconds (60));
             buildsPerBurst.push_back (p.upperReverb->loadsBuiltNow + p.lowerReverb->loadsBuiltNow - before);
         });

    std::printf ("%-58s %9d %9d\n", "  responses built per burst (both lines), min and max",
                 *std::min_element (buildsPerBurst.begin(), buildsPerBurst.end()),
                 *std::max_element (buildsPerBurst.begin(), buildsPerBurst.end()));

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
