// Times the audio chain against the plainest version of the same work and prints the figures.
// Run: build/tools/benchmark/brisvale_benchmark [seconds of audio per case, default 60] [options]
// (options: BenchmarkOptions.h; tools/benchmark/compare-fft.sh runs two builds side by side).

#include "BenchmarkOptions.h"
#include "BenchmarkWork.h"

#include "tests/support/TemporaryHome.h"

#include <juce_events/juce_events.h>

#include <cstdio>
#include <ctime>
#include <map>
#include <string>
#include <vector>

namespace
{
    double threadCpuSeconds()
    {
        timespec now {};
        clock_gettime (CLOCK_THREAD_CPUTIME_ID, &now);
        return (double) now.tv_sec + (double) now.tv_nsec * 1.0e-9;
    }

    // Noise that repeats every second, copied into each block before it is processed.
    juce::AudioBuffer<float> makeNoise (double sampleRate)
    {
        juce::AudioBuffer<float> noise (2, (int) sampleRate);
        juce::Random random (1234);

        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < noise.getNumSamples(); ++i)
                noise.setSample (c, i, (random.nextFloat() * 2.0f - 1.0f) * 0.5f);

        return noise;
    }

    // CPU seconds that the work takes for the given amount of audio, on this thread only.
    double timeWork (BenchmarkWork& work, const juce::AudioBuffer<float>& noise, int blockSize, double audioSeconds,
                     double sampleRate)
    {
        juce::AudioBuffer<float> block (2, blockSize);
        const auto totalSamples = (juce::int64) (audioSeconds * sampleRate);
        int readPosition = 0;

        const auto feed = [&]
        {
            for (int c = 0; c < 2; ++c)
            {
                for (int i = 0; i < blockSize; ++i)
                    block.setSample (c, i, noise.getSample (c, (readPosition + i) % noise.getNumSamples()));
            }

            readPosition = (readPosition + blockSize) % noise.getNumSamples();
        };

        // A second of warm-up: loads, first-touch page faults and glides are not what is measured.
        for (juce::int64 done = 0; done < (juce::int64) sampleRate; done += blockSize)
        {
            feed();
            work.process (block);
        }

        double processing = 0.0;

        for (juce::int64 done = 0; done < totalSamples; done += blockSize)
        {
            feed();
            const auto start = threadCpuSeconds();
            work.process (block);
            processing += threadCpuSeconds() - start;
        }

        return processing;
    }
}

int main (int argc, char** argv)
{
    const auto options = BenchmarkOptions::parse (std::vector<std::string> (argv + 1, argv + argc));

    if (! options.valid)
    {
        std::fprintf (stderr, "usage: %s [seconds] [--only <key>,...] [--rates <Hz>,...] [--blocks <n>,...] [--csv]\n", argv[0]);
        return 2;
    }

    // The processor writes its preset folder into the user's Documents folder: keep it throw-away.
    TemporaryHome home;
    juce::ScopedJuceInitialiser_GUI juce;

    const auto audioSeconds = options.audioSeconds;
    const auto scenarios = allBenchmarkScenarios();

    if (! options.csv)
    {
        std::printf ("%.0f s of stereo noise per case; CPU time of the processing thread only; convolutions on %s\n\n",
                     audioSeconds, BRISVALE_BENCHMARK_FFT);
        std::printf ("%-8s %-6s %-48s %12s %10s %14s\n", "rate", "block", "scenario", "real-time x", "CPU %", "vs baseline");
    }

    for (const double sampleRate : options.rates)
    {
        const auto noise = makeNoise (sampleRate);

        for (const int blockSize : options.blocks)
        {
            std::map<std::string, double> cpuSeconds;

            for (const auto& scenario : scenarios)
            {
                if (! options.wants (scenario.key))
                    continue;

                auto work = scenario.make (sampleRate, blockSize);
                const auto seconds = timeWork (*work, noise, blockSize, audioSeconds, sampleRate);
                cpuSeconds[scenario.key] = seconds;

                if (options.csv)
                {
                    std::printf ("%s,%.0f,%d,%s,%.6f,%.1f\n", BRISVALE_BENCHMARK_FFT, sampleRate, blockSize, scenario.key,
                                 seconds, audioSeconds);
                    std::fflush (stdout);
                    continue;
                }

                char ratio[32] = "";

                if (scenario.baselineKey != nullptr && cpuSeconds.count (scenario.baselineKey) > 0)
                    std::snprintf (ratio, sizeof (ratio), "%.2fx", seconds / cpuSeconds[scenario.baselineKey]);

                std::printf ("%-8.0f %-6d %-48s %11.1fx %9.3f%% %14s\n", sampleRate, blockSize, scenario.name,
                             audioSeconds / seconds, 100.0 * seconds / audioSeconds, ratio);
                std::fflush (stdout);
            }
        }
    }

    return 0;
}
