// The host prepares again at an unchanged rate with another largest block size, as it does when
// the user changes the buffer size in a DAW's audio settings, and sends blocks of every length up
// to it with both reverbs sounding. Nothing may leave the buffers it was given; every output
// sample must be a finite number inside full scale, the limiter's promise.
//
// Blocks longer than the host's declared maximum are not sent here: the framework's VST3 client
// copies every input block into a scratch buffer of that maximum before the plug-in sees it, so
// such a host overruns the client's buffer, not ours. The processor's own handling of them (it
// runs them in slices) is tested in-process (tests/processor/BlockSizeTest.cpp).

#include "HostChecks.h"

#include "CheckContext.h"
#include "HostedParameter.h"

#include <cmath>
#include <thread>
#include <vector>

namespace
{
    struct Sequence
    {
        juce::String name;
        double sampleRate;
        std::vector<int> blockSizes;
    };

    std::vector<int> randomBlockSizes (juce::Random& random, int count, int largest)
    {
        std::vector<int> sizes;

        for (int i = 0; i < count; ++i)
            sizes.push_back (1 + random.nextInt (largest));

        return sizes;
    }

    std::vector<Sequence> sequences()
    {
        juce::Random random (8);

        return { { "1, 32, 511, 4096 at 22050 Hz", 22050.0, { 1, 32, 511, 4096 } },
                 { "4096, 64, 4096 at 44100 Hz", 44100.0, { 4096, 64, 4096 } },
                 { "512, 2048 at 48000 Hz", 48000.0, { 512, 2048 } },
                 { "random sizes at 44100 Hz", 44100.0, randomBlockSizes (random, 6, 4096) } };
    }

    // Noise through the instance in blocks of the given lengths; the number of samples that are not
    // finite or not inside full scale, and the first of them.
    int runBlocks (juce::AudioPluginInstance& instance, const std::vector<int>& lengths, juce::Random& random,
                   juce::String& firstBad)
    {
        juce::MidiBuffer midi;
        int bad = 0;

        for (const auto length : lengths)
        {
            juce::AudioBuffer<float> buffer (2, length);

            for (int channel = 0; channel < 2; ++channel)
                for (int i = 0; i < length; ++i)
                    buffer.setSample (channel, i, random.nextFloat() * 1.6f - 0.8f);

            instance.processBlock (buffer, midi);

            for (int channel = 0; channel < 2; ++channel)
            {
                for (int i = 0; i < length; ++i)
                {
                    const auto sample = buffer.getSample (channel, i);

                    if (! (std::abs (sample) <= 1.0f) && bad++ == 0)
                        firstBad = juce::String (sample) + " in a block of " + juce::String (length);
                }
            }
        }

        return bad;
    }

    // Blocks of the prepared size and of random lengths up to it, about half a second in all.
    std::vector<int> blocksUpTo (int blockSize, double sampleRate, juce::Random& random)
    {
        std::vector<int> lengths;

        for (int done = 0; done < (int) sampleRate / 2; done += lengths.back())
            lengths.push_back (lengths.size() % 3 == 0 ? blockSize : 1 + random.nextInt (blockSize));

        return lengths;
    }
}

void checkBlockSizeChanges (CheckContext& context)
{
    juce::Random random (20240615);

    for (const auto& sequence : sequences())
    {
        auto instance = context.createHostedInstance (sequence.sampleRate, sequence.blockSizes.front());

        if (instance == nullptr)
            return;

        const std::pair<const char*, double> sendsUp[] = { { "Main_is_Bypass", 0.0 },  { "Upper_is_Bypass", 0.0 },
                                                           { "Lower_is_Bypass", 0.0 }, { "Upper_Ambient", 1.0 },
                                                           { "Lower_Ambient", 0.8 },   { "Upper_Type", 3.0 },
                                                           { "Lower_Type", 5.0 } };

        for (const auto& [id, value] : sendsUp)
            context.expect (HostedParameter::setPlain (*instance, id, value), juce::String ("no hosted parameter ") + id);

        for (size_t step = 0; step < sequence.blockSizes.size(); ++step)
        {
            const auto blockSize = sequence.blockSizes[step];
            const auto what = sequence.name + ", prepared for " + juce::String (blockSize);

            instance->prepareToPlay (sequence.sampleRate, blockSize);

            juce::String firstBad;
            const auto bad = runBlocks (*instance, blocksUpTo (blockSize, sequence.sampleRate, random), random, firstBad);
            context.expect (bad == 0,
                            what + ": " + juce::String (bad) + " samples not finite or beyond full scale, first " + firstBad);

            // Another response after each size, as a user trying the reverbs would; its load
            // finishes on the reverb's own thread while the next size plays.
            HostedParameter::setPlain (*instance, "Upper_Type", (double) (1 + (int) step % 8));
            HostedParameter::setPlain (*instance, "Lower_Type", (double) (8 - (int) step % 8));
            std::this_thread::sleep_for (std::chrono::milliseconds (50));
        }

        instance->releaseResources();
    }
}
