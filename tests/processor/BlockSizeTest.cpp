// The host prepares again at an unchanged rate with another largest block size, as when a user
// changes the buffer size in a DAW: every block it may then send must fit what the chain
// prepared, while the delay memories, their write positions and the loaded responses stay.

#include <gtest/gtest.h>

#include "processor/CustomConvReverb.h"
#include "support/AllocationCounter.h"
#include "support/ProcessorTestSupport.h"

#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

using namespace ProcessorTestSupport;
using Line = AmbrelAudioProcessor::Line;

namespace
{
    juce::AudioBuffer<float> noise (int samples, juce::Random& random)
    {
        juce::AudioBuffer<float> buffer (2, samples);

        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < samples; ++i)
                buffer.setSample (c, i, (random.nextFloat() * 2.0f - 1.0f) * 0.8f);

        return buffer;
    }

    // Every stage on both lines, both reverbs returning: the reverbs' convolutions and the
    // limiter are the objects that hold per-block memory.
    void switchEveryStageOn (AmbrelAudioProcessor& processor)
    {
        setSwitch (processor.mainIsBypassParam, false);

        ChainScenarios::setLines (processor,
                                  { { "is_Bypass", 0.0f, 0.0f },
                                    { "Freq_EQShape", 1.0f, 2.0f },
                                    { "Freq_Level", 9.0f, 13.0f },
                                    { "Pan_EQShape", 1.0f, 1.0f },
                                    { "Pan_Level", 8.0f, 8.0f },
                                    { "Feed", 0.6f, 0.6f },
                                    { "Ambient", 1.0f, 0.7f },
                                    { "Type", 8.0f, 6.0f } });
    }

    // What a host's preparation does through the VST3 client.
    void hostPrepares (AmbrelAudioProcessor& processor, double sampleRate, int blockSize)
    {
        processor.setRateAndBufferSizeDetails (sampleRate, blockSize);
        processor.prepareToPlay (sampleRate, blockSize);
    }

    // Runs the blocks and returns how many output samples were not finite or beyond full scale.
    int processBlocks (AmbrelAudioProcessor& processor, const std::vector<int>& lengths, juce::Random& random)
    {
        juce::MidiBuffer midi;
        int bad = 0;

        for (const auto length : lengths)
        {
            auto buffer = noise (length, random);
            processor.processBlock (buffer, midi);

            for (int c = 0; c < 2; ++c)
                for (int i = 0; i < length; ++i)
                    if (! (std::abs (buffer.getSample (c, i)) <= 1.0f))
                        ++bad;
        }

        return bad;
    }

    // The prepared size, and random lengths up to it.
    std::vector<int> blocksUpTo (int blockSize, juce::Random& random)
    {
        std::vector<int> lengths;

        for (int i = 0; i < 12; ++i)
            lengths.push_back (i % 3 == 0 ? blockSize : 1 + random.nextInt (blockSize));

        return lengths;
    }

    bool processUntilInstalled (AmbrelAudioProcessor& processor, int blockSize, juce::Random& random)
    {
        return ChainScenarios::processUntilInstalled (processor, [&] { processBlocks (processor, { blockSize }, random); });
    }

    struct PreparationSequence
    {
        const char* name;
        double sampleRate;
        std::vector<int> blockSizes;
    };

    std::vector<int> randomSizes (int count, int largest, juce::int64 seed)
    {
        juce::Random random (seed);
        std::vector<int> sizes;

        for (int i = 0; i < count; ++i)
            sizes.push_back (1 + random.nextInt (largest));

        return sizes;
    }

    class PreparationSequences : public testing::TestWithParam<PreparationSequence>
    {};
}

//==============================================================================
TEST_P (PreparationSequences, EveryBlockFitsAndTheLinesAndResponsesStay)
{
    const auto& sequence = GetParam();
    juce::Random random (7);
    AmbrelAudioProcessor processor;
    processor.enableAllBuses();
    switchEveryStageOn (processor);

    for (size_t step = 0; step < sequence.blockSizes.size(); ++step)
    {
        const auto blockSize = sequence.blockSizes[step];
        SCOPED_TRACE ("prepared for " + std::to_string (blockSize) + " (step " + std::to_string (step) + ")");

        const auto* upperReverb = processor.upperReverb.get();
        const auto* memory = processor.lowerDelayBuffer.getReadPointer (0);
        const auto writeIndex = processor.upperDelay.writeIndex;
        const auto upperLoads = upperReverb != nullptr ? upperReverb->requestedLoads : 0;

        hostPrepares (processor, sequence.sampleRate, blockSize);

        EXPECT_GE (processor.chainSpec.maximumBlockSize, (juce::uint32) blockSize);
        EXPECT_EQ (processor.upperLineBuffer.getNumSamples(), blockSize);

        if (step > 0)
        {
            // Only the block size changed: nothing of the lines or the reverbs was rebuilt or reloaded.
            EXPECT_EQ (processor.upperReverb.get(), upperReverb);
            EXPECT_EQ (processor.lowerDelayBuffer.getReadPointer (0), memory);
            EXPECT_EQ (processor.upperDelay.writeIndex, writeIndex);
            EXPECT_EQ (processor.upperReverb->requestedLoads, upperLoads);
        }

        EXPECT_EQ (processBlocks (processor, blocksUpTo (blockSize, random), random), 0);

        // Another response after each size, loading while the next size plays.
        setPlain (processor.upperTypeParam, (float) (1 + (int) step % 8));
        setPlain (processor.lowerTypeParam, (float) (8 - (int) step % 8));
    }
}

INSTANTIATE_TEST_SUITE_P (OneRate, PreparationSequences,
                          testing::Values (PreparationSequence { "growing", 22050.0, { 1, 32, 511, 4096 } },
                                           PreparationSequence { "downAndUp", 44100.0, { 4096, 64, 4096 } },
                                           PreparationSequence { "quadrupled", 48000.0, { 512, 2048 } },
                                           PreparationSequence { "beyondThePartition", 48000.0, { 256, 16384, 512 } },
                                           PreparationSequence { "random", 44100.0, randomSizes (10, 4096, 3) }),
                          [] (const auto& info) { return std::string (info.param.name); });

//==============================================================================
TEST (BlockSizeGrowth, KeepsTheInstalledResponses)
{
    juce::Random random (9);
    AmbrelAudioProcessor processor;
    processor.enableAllBuses();
    switchEveryStageOn (processor);
    hostPrepares (processor, 44100.0, 256);
    ASSERT_TRUE (processUntilInstalled (processor, 256, random));

    const auto upperSize = processor.upperReverb->convolution->getCurrentIRSize();
    const auto lowerSize = processor.lowerReverb->convolution->getCurrentIRSize();
    const auto upperLoads = processor.upperReverb->requestedLoads;

    // Far beyond what was prepared: the convolutions are prepared again for it.
    hostPrepares (processor, 44100.0, 8192);

    EXPECT_EQ (processor.upperReverb->convolution->getCurrentIRSize(), upperSize);
    EXPECT_EQ (processor.lowerReverb->convolution->getCurrentIRSize(), lowerSize);
    EXPECT_EQ (processor.upperReverb->requestedLoads, upperLoads);
    EXPECT_EQ (processBlocks (processor, { 8192, 8192, 100, 8192 }, random), 0);
}

//==============================================================================
namespace
{
    // A processor as the twin test needs it: every stage on but reverbs that return exactly
    // nothing (their responses load on threads of their own, at moments two processors would not
    // share), the host playing at 120 bpm from the position the test sets.
    struct PlayingProcessor
    {
        PlayingProcessor()
        {
            processor.enableAllBuses();
            switchEveryStageOn (processor);

            for (auto which : { Line::upper, Line::lower })
            {
                auto l = processor.line (which);
                setPlain (l.ambientParam, 0.0f);
                l.ambientSmoothed = 0.0f;
            }

            processor.setPlayHead (&playHead);
            hostPrepares (processor, 48000.0, 512);
        }

        ~PlayingProcessor() { processor.setPlayHead (nullptr); }

        void process (juce::AudioBuffer<float>& buffer, juce::int64 position)
        {
            juce::AudioPlayHead::PositionInfo info;
            info.setBpm (120.0);
            info.setIsPlaying (true);
            info.setTimeInSamples (position);
            playHead.answer = info;

            juce::MidiBuffer midi;
            processor.processBlock (buffer, midi);
        }

        TestPlayHead playHead;
        AmbrelAudioProcessor processor;
    };
}

TEST (BlockBeyondThePreparedSize, RunsInSlicesAsIfTheHostHadSentThemWithoutAllocating)
{
    PlayingProcessor sliced, inBlocks;
    juce::Random random (11);
    juce::int64 position = 0;

    // The same history for both.
    for (int b = 0; b < 40; ++b, position += 512)
    {
        auto block = noise (512, random);
        auto copy = block;
        sliced.process (block, position);
        inBlocks.process (copy, position);
    }

    const auto capacity = (int) sliced.processor.chainSpec.maximumBlockSize;
    ASSERT_GE (capacity, 512);

    const auto longLength = 3 * capacity + 123;
    const auto input = noise (longLength, random);

    auto whole = input;
    AllocationCounter counter;
    sliced.process (whole, position);
    const auto allocations = counter.allocations();

    juce::AudioBuffer<float> pieces (2, longLength);

    for (int offset = 0; offset < longLength; offset += capacity)
    {
        const auto length = std::min (capacity, longLength - offset);
        juce::AudioBuffer<float> piece (2, length);

        for (int c = 0; c < 2; ++c)
            piece.copyFrom (c, 0, input, c, offset, length);

        inBlocks.process (piece, position + offset);

        for (int c = 0; c < 2; ++c)
            pieces.copyFrom (c, offset, piece, c, 0, length);
    }

    EXPECT_EQ (allocations, 0u);

    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < longLength; ++i)
            ASSERT_EQ (whole.getSample (c, i), pieces.getSample (c, i)) << "channel " << c << ", sample " << i;

    // Left as prepared: the next block of the prepared size needs no preparation.
    EXPECT_EQ (sliced.processor.preparedBlockSize, 512.0f);
    EXPECT_EQ (sliced.processor.upperLineBuffer.getNumSamples(), 512);

    auto next = noise (512, random);
    auto nextCopy = next;
    sliced.process (next, position + longLength);
    inBlocks.process (nextCopy, position + longLength);

    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < 512; ++i)
            ASSERT_EQ (next.getSample (c, i), nextCopy.getSample (c, i));
}
