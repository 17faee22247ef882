/*
 * Tests AmbrelAudioProcessor's whole audio chain. It checks what preparation builds and when a
 * later preparation only resizes work buffers or rebuilds everything. It also covers unusable
 * sample rates, blocks whose size or rate differs from the prepared ones, main and per-line
 * bypass, host position reading, the denormal mode during processing, exact delay timing, output
 * limiting, odd channel counts, and zero heap allocation in steady state. Seeded noise makes every
 * run repeat; buffers are compared sample for sample, and blocks go through processBlock with an
 * empty MIDI buffer. AudioChainTest clears all three bypass switches before each test, so the
 * chain runs whatever the start-up preset holds.
 */
#include <gtest/gtest.h>

#include "processor/BiquadLimiterDsp.h"
#include "processor/CustomConvReverb.h"
#include "processor/DelayLine.h"
#include "support/AllocationCounter.h"
#include "support/ProcessorTestSupport.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <thread>

using namespace ProcessorTestSupport;
using Line = AmbrelAudioProcessor::Line;

namespace
{
    // Mask holding both denormal-control bits of the SSE control word, which are always checked
    // together.
    constexpr unsigned int flushToZeroAndDenormalsAreZero = 0x8040;

    // Fills every channel with uniform values in [-level, level), seeded so each call repeats
    // exactly; level 0 gives silence.
    juce::AudioBuffer<float> noise (int channels, int samples, float level, juce::int64 seed)
    {
        juce::AudioBuffer<float> buffer (channels, samples);
        juce::Random random (seed);

        for (int c = 0; c < channels; ++c)
            for (int i = 0; i < samples; ++i)
                buffer.setSample (c, i, (random.nextFloat() * 2.0f - 1.0f) * level);

        return buffer;
    }

    // Exact comparison; a different channel or sample count counts as unequal.
    bool buffersEqual (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b)
    {
        if (a.getNumChannels() != b.getNumChannels() || a.getNumSamples() != b.getNumSamples())
            return false;

        for (int c = 0; c < a.getNumChannels(); ++c)
            for (int i = 0; i < a.getNumSamples(); ++i)
                if (a.getSample (c, i) != b.getSample (c, i))
                    return false;

        return true;
    }

    void process (AmbrelAudioProcessor& processor, juce::AudioBuffer<float>& buffer)
    {
        juce::MidiBuffer midi;
        processor.processBlock (buffer, midi);
    }

    // Runs silence (or the given level of noise) through the processor for a number of blocks.
    void runBlocks (AmbrelAudioProcessor& processor, int numBlocks, int blockSize, float level = 0.0f)
    {
        for (int b = 0; b < numBlocks; ++b)
        {
            // The block number is the seed, so blocks differ from each other but are the same on
            // every run.
            auto buffer = noise (2, blockSize, level, b);
            process (processor, buffer);
        }
    }

    float memoryMagnitude (const juce::AudioBuffer<float>& memory)
    {
        // Guards the zero-length case so a memory that was never allocated reports 0.
        return memory.getNumSamples() == 0 ? 0.0f : memory.getMagnitude (0, memory.getNumSamples());
    }

    class AudioChainTest : public testing::Test
    {
    protected:
        // Runs after the processor is constructed, and so after the start-up preset has been
        // applied.
        void SetUp() override
        {
            // Whatever the start-up preset says, both lines and the chain run.
            setSwitch (processor.upperIsBypassParam, false);
            setSwitch (processor.lowerIsBypassParam, false);
            setSwitch (processor.mainIsBypassParam, false);
        }

        AmbrelAudioProcessor processor;
    };
}

//==============================================================================
TEST_F (AudioChainTest, FirstPreparationBuildsTheWholeChain)
{
    prepare (processor, 48000.0, 512);

    for (auto which : { Line::upper, Line::lower })
    {
        auto line = processor.line (which);
        EXPECT_EQ (line.delay.bufferSampleRate, 48000);
        // 384000 samples at 48000 Hz is 8 seconds of memory. The same 8 seconds gives 352800 at
        // 44100 Hz and 6400 at 800 Hz below.
        EXPECT_EQ (line.delay.bufferLength, 384000);
        EXPECT_EQ (line.delayBuffer.getNumChannels(), 2);
        EXPECT_EQ (line.delayBuffer.getNumSamples(), 384000);
        ASSERT_NE (line.reverb, nullptr);
        EXPECT_NE (line.reverb->convolution, nullptr);
        EXPECT_EQ (line.lineBuffer.getNumSamples(), 512);
        EXPECT_EQ (line.dryBuffer.getNumSamples(), 512);
        EXPECT_EQ (line.reverbBuffer.getNumChannels(), 2);
        EXPECT_DOUBLE_EQ (line.biquad->sampleRate, 48000.0);
    }

    EXPECT_EQ (processor.filterSpec.sampleRate, 48000.0);
    EXPECT_EQ (processor.filterSpec.maximumBlockSize, 512u);
    EXPECT_EQ (processor.filterSpec.numChannels, 2u);
    EXPECT_EQ (processor.preparedSampleRate, 48000.0f);
    EXPECT_EQ (processor.preparedBlockSize, 512.0f);
    EXPECT_EQ (processor.currentSampleRate, 48000.0f);
    // The chain reports zero latency. The probe buffer is sized to the first prepared block, 512.
    EXPECT_EQ (processor.getLatencySamples(), 0);
    EXPECT_EQ (processor.latencyProbeBuffer.getNumChannels(), 2);
    EXPECT_EQ (processor.latencyProbeBuffer.getNumSamples(), 512);
}

TEST_F (AudioChainTest, SameRateWithAnotherBlockSizeOnlyResizesTheWorkBuffers)
{
    prepare (processor, 48000.0, 512);
    runBlocks (processor, 4, 512, 0.5f);

    const auto* reverb = processor.upperReverb.get();
    const auto* memory = processor.upperDelayBuffer.getReadPointer (0);
    // A copy of the delay state, kept so the write position can be compared after re-preparing.
    const auto state = processor.upperDelay;

    // Same rate, half the block size: only block-sized buffers change. The reverb object, the
    // delay memory, its contents and the write index all stay.
    processor.prepareToPlay (48000.0, 256);

    EXPECT_EQ (processor.preparedBlockSize, 256.0f);
    EXPECT_EQ (processor.filterSpec.maximumBlockSize, 256u);
    EXPECT_EQ (processor.upperLineBuffer.getNumSamples(), 256);
    EXPECT_EQ (processor.upperReverb.get(), reverb);
    EXPECT_EQ (processor.upperDelayBuffer.getReadPointer (0), memory);
    EXPECT_EQ (processor.upperDelay.writeIndex, state.writeIndex);
    // The probe buffer keeps its 512 samples rather than shrinking with the block.
    EXPECT_EQ (processor.latencyProbeBuffer.getNumSamples(), 512);
    EXPECT_GT (memoryMagnitude (processor.upperDelayBuffer), 0.0f);
}

TEST_F (AudioChainTest, FractionalRateRebuildsOnEveryCall)
{
    // A rate of 44100.5 gives the same 352800 samples as 44100 does, so the memory length comes
    // from a whole-number rate.
    prepare (processor, 44100.5, 256);
    EXPECT_EQ (processor.upperDelay.bufferLength, 352800);
    EXPECT_EQ (processor.lowerDelayBuffer.getNumSamples(), 352800);

    const auto* reverb = processor.upperReverb.get();
    processor.prepareToPlay (44100.5, 256);
    // A fractional rate makes every prepareToPlay call rebuild, shown by a new reverb object.
    EXPECT_NE (processor.upperReverb.get(), reverb);

    // The frame itself compares in single precision and does not rebuild for every block.
    reverb = processor.upperReverb.get();
    runBlocks (processor, 3, 256);
    EXPECT_EQ (processor.upperReverb.get(), reverb);
}

TEST_F (AudioChainTest, VeryLowRateKeepsTheFilterRateSane)
{
    prepare (processor, 800.0, 64);
    // At 800 Hz the filter spec falls back to 44100 Hz, while the biquads and the delay still run
    // at 800 Hz.
    EXPECT_EQ (processor.filterSpec.sampleRate, 44100.0);
    EXPECT_EQ (processor.upperDelay.bufferLength, 6400);
    EXPECT_EQ (processor.lowerDelayBuffer.getNumSamples(), 6400);
    EXPECT_DOUBLE_EQ (processor.upperBiquad->sampleRate, 800.0);
    EXPECT_DOUBLE_EQ (processor.lowerBiquad->sampleRate, 800.0);
}

//==============================================================================
class UnusableRate : public testing::TestWithParam<double>
{};

TEST_P (UnusableRate, BeforeAnyPreparationBlocksPassThrough)
{
    AmbrelAudioProcessor processor;
    // Each listed rate leaves nothing built, and blocks then come back exactly as they went in.
    prepare (processor, GetParam(), 128);

    EXPECT_EQ (processor.upperReverb, nullptr);
    EXPECT_EQ (processor.preparedSampleRate, 0.0f);
    EXPECT_EQ (processor.upperDelay.bufferLength, 0);

    auto buffer = noise (2, 128, 0.5f, 1);
    const auto input = buffer;
    process (processor, buffer);
    EXPECT_TRUE (buffersEqual (buffer, input));
}

TEST_P (UnusableRate, AfterAPreparationKeepsIt)
{
    AmbrelAudioProcessor processor;
    prepare (processor, 48000.0, 128);
    const auto* reverb = processor.upperReverb.get();

    // After a good preparation, an unusable rate keeps the 48 kHz chain, and every output sample
    // stays finite and normal.
    prepare (processor, GetParam(), 128);

    EXPECT_EQ (processor.upperReverb.get(), reverb);
    EXPECT_EQ (processor.upperDelay.bufferSampleRate, 48000);
    EXPECT_EQ (processor.preparedSampleRate, 48000.0f);

    for (int b = 0; b < 8; ++b)
    {
        auto buffer = noise (2, 128, 0.5f, b);
        process (processor, buffer);

        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < 128; ++i)
                ASSERT_TRUE (isFiniteAndNormal (buffer.getSample (c, i)));
    }

    EXPECT_EQ (processor.upperReverb.get(), reverb);
}

// Zero, a negative rate, a rate below 1, NaN and infinity each count as unusable.
INSTANTIATE_TEST_SUITE_P (Rates, UnusableRate,
                          testing::Values (0.0, -44100.0, 0.5, std::numeric_limits<double>::quiet_NaN(),
                                           std::numeric_limits<double>::infinity()));

//==============================================================================
TEST_F (AudioChainTest, BlockOfAnotherLengthPreparesWithoutRebuilding)
{
    prepare (processor, 48000.0, 512);
    runBlocks (processor, 2, 512, 0.5f);

    const auto* reverb = processor.upperReverb.get();
    const auto* memory = processor.lowerDelayBuffer.getReadPointer (1);
    const auto latency = processor.getLatencySamples();
    const auto writeIndex = processor.upperDelay.writeIndex;

    // A 256-sample block at the prepared rate re-prepares for 256 without rebuilding. Memory,
    // latency and reverb stay, and the write index advances by exactly 256.
    runBlocks (processor, 1, 256, 0.5f);
    EXPECT_EQ (processor.preparedBlockSize, 256.0f);
    EXPECT_EQ (processor.upperReverb.get(), reverb);
    EXPECT_EQ (processor.lowerDelayBuffer.getReadPointer (1), memory);
    EXPECT_EQ (processor.getLatencySamples(), latency);
    EXPECT_EQ (processor.upperDelay.writeIndex, writeIndex + 256);
    EXPECT_GT (memoryMagnitude (processor.upperDelayBuffer), 0.0f);

    runBlocks (processor, 1, 512);
    // Returning to 512 re-prepares once more, and the index moves on by a further 512.
    EXPECT_EQ (processor.preparedBlockSize, 512.0f);
    EXPECT_EQ (processor.upperDelay.writeIndex, writeIndex + 256 + 512);
}

TEST_F (AudioChainTest, BlockAtAnotherRateRebuilds)
{
    prepare (processor, 48000.0, 512);
    runBlocks (processor, 2, 512, 0.5f);
    const auto* reverb = processor.upperReverb.get();

    // Only the host-side rate changes here. The next processBlock sees the mismatch and rebuilds
    // at 44100 Hz.
    processor.setRateAndBufferSizeDetails (44100.0, 512);
    runBlocks (processor, 1, 512);

    EXPECT_EQ (processor.preparedSampleRate, 44100.0f);
    EXPECT_EQ (processor.upperDelay.bufferLength, 352800);
    EXPECT_EQ (processor.lowerDelay.bufferSampleRate, 44100);
    EXPECT_NE (processor.upperReverb.get(), reverb);
    // The rebuild cleared the memories; only this block's silence and the probe's went in.
    EXPECT_EQ (memoryMagnitude (processor.upperDelayBuffer), 0.0f);
}

//==============================================================================
TEST_F (AudioChainTest, MainBypassPassesBlocksThroughAndResetsOnce)
{
    prepare (processor, 48000.0, 256);
    setSwitch (processor.mainIsBypassParam, false);
    runBlocks (processor, 8, 256, 0.5f);
    ASSERT_GT (memoryMagnitude (processor.upperDelayBuffer), 0.0f);

    // Smoothed values are captured to show that the bypass reset does not touch them.
    const auto feedback = processor.upperDelay.smoothedFeedback;
    const auto wet = processor.lowerDelay.smoothedWet;
    const auto mix = processor.mainMixSmoothed;

    setSwitch (processor.mainIsBypassParam, true);

    for (int b = 0; b < 4; ++b)
    {
        auto buffer = noise (2, 256, 0.9f, 100 + b);
        const auto input = buffer;
        process (processor, buffer);
        // Under main bypass each noise block passes through bit for bit.
        EXPECT_TRUE (buffersEqual (buffer, input));
    }

    EXPECT_FALSE (processor.processingActive);

    for (auto which : { Line::upper, Line::lower })
    {
        auto line = processor.line (which);
        EXPECT_EQ (memoryMagnitude (line.delayBuffer), 0.0f);
        EXPECT_EQ (line.delay.writeIndex, 0);
        EXPECT_EQ (line.delay.feedbackLeft, 0.0f);
        EXPECT_EQ (line.delay.feedbackRight, 0.0f);
        // The reset clears memory, write index and feedback state but keeps the allocated length.
        EXPECT_EQ (line.delay.bufferLength, 384000);
    }

    // Smoothed values are left alone.
    EXPECT_EQ (processor.upperDelay.smoothedFeedback, feedback);
    EXPECT_EQ (processor.lowerDelay.smoothedWet, wet);
    EXPECT_EQ (processor.mainMixSmoothed, mix);
}

TEST_F (AudioChainTest, MainBypassOnOffOnResetsAgain)
{
    prepare (processor, 48000.0, 256);
    setSwitch (processor.mainIsBypassParam, true);
    runBlocks (processor, 2, 256, 0.5f);
    EXPECT_FALSE (processor.processingActive);

    setSwitch (processor.mainIsBypassParam, false);
    runBlocks (processor, 4, 256, 0.5f);
    EXPECT_TRUE (processor.processingActive);
    EXPECT_GT (memoryMagnitude (processor.lowerDelayBuffer), 0.0f);
    // The first bypass reset the index to 0, so four 256-sample blocks leave it at 1024.
    EXPECT_EQ (processor.upperDelay.writeIndex, 4 * 256);

    setSwitch (processor.mainIsBypassParam, true);
    runBlocks (processor, 1, 256, 0.5f);
    EXPECT_EQ (memoryMagnitude (processor.lowerDelayBuffer), 0.0f);

    // Later blocks of the same bypass run do not reset again.
    processor.upperDelayBuffer.setSample (0, 10, 0.25f);
    runBlocks (processor, 1, 256, 0.5f);
    EXPECT_EQ (processor.upperDelayBuffer.getSample (0, 10), 0.25f);

    setSwitch (processor.mainIsBypassParam, false);
    runBlocks (processor, 1, 256, 0.5f);
    // One active block between bypass runs arms the reset again.
    setSwitch (processor.mainIsBypassParam, true);
    runBlocks (processor, 1, 256, 0.5f);
    EXPECT_EQ (memoryMagnitude (processor.upperDelayBuffer), 0.0f);
    EXPECT_EQ (processor.upperDelay.writeIndex, 0);
}

//==============================================================================
TEST_F (AudioChainTest, RunsWithDenormalsFlushedAndRestoresTheMode)
{
#if ! (defined(__x86_64__) || defined(__i386__))
    // The control word is read through SSE, available only on x86.
    GTEST_SKIP() << "reads the SSE control word";
#endif

    TestPlayHead playHead;
    processor.setPlayHead (&playHead);
    prepare (processor, 48000.0, 128);

    const auto before = TestPlayHead::readControlWord();
    // Both bits are cleared first, so any set bits seen during processing come from the processor
    // itself.
    const auto withoutFlush = before & ~flushToZeroAndDenormalsAreZero;
    TestPlayHead::writeControlWord (withoutFlush);

    runBlocks (processor, 1, 128, 0.5f);
    EXPECT_GT (playHead.queries, 0);
    // The word sampled during the play-head query has both bits set. After the block, the caller's
    // word is back exactly.
    EXPECT_EQ (playHead.controlWordDuringQuery & flushToZeroAndDenormalsAreZero, flushToZeroAndDenormalsAreZero);
    EXPECT_EQ (TestPlayHead::readControlWord(), withoutFlush);

    // Also on the bypass path's early way out.
    setSwitch (processor.mainIsBypassParam, true);
    // Bypass blocks leave processBlock early but still restore the caller's mode.
    runBlocks (processor, 2, 128, 0.5f);
    EXPECT_EQ (TestPlayHead::readControlWord(), withoutFlush);

    TestPlayHead::writeControlWord (before);
    processor.setPlayHead (nullptr);
}

TEST_F (AudioChainTest, ReadsTheHostPositionOncePerBlock)
{
    TestPlayHead playHead;
    processor.setPlayHead (&playHead);
    prepare (processor, 48000.0, 128);

    juce::AudioPlayHead::PositionInfo info;
    info.setBpm (90.0);
    info.setTimeInSamples (1000);
    info.setIsPlaying (true);
    playHead.answer = info;
    // The count restarts after preparation, so the one expected query belongs to the processed
    // block.
    playHead.queries = 0;

    runBlocks (processor, 1, 128);
    EXPECT_EQ (playHead.queries, 1);
    EXPECT_EQ (processor.hostBpm, 90.0f);
    EXPECT_EQ (processor.positionSamples, 1000.0f);
    EXPECT_TRUE (processor.positionInfo.isPlaying);

    // A failed query leaves the record as it was.
    playHead.answer = juce::nullopt;
    runBlocks (processor, 1, 128);
    EXPECT_EQ (processor.hostBpm, 90.0f);
    EXPECT_EQ (processor.positionSamples, 1000.0f);
    EXPECT_TRUE (processor.positionInfo.isPlaying);

    // A missing tempo keeps the last one; the rest is taken.
    juce::AudioPlayHead::PositionInfo noTempo;
    noTempo.setTimeInSamples (5000);
    playHead.answer = noTempo;
    runBlocks (processor, 1, 128);
    EXPECT_EQ (processor.hostBpm, 90.0f);
    EXPECT_EQ (processor.positionSamples, 5000.0f);
    // noTempo never sets playing, so the taken record reads isPlaying false.
    EXPECT_FALSE (processor.positionInfo.isPlaying);

    // A tempo of zero would make the delay infinite: the chain holds it at 1 bpm.
    juce::AudioPlayHead::PositionInfo stalled;
    stalled.setBpm (0.0);
    playHead.answer = stalled;
    runBlocks (processor, 1, 128);
    // A reported 0 bpm is stored as 1.
    EXPECT_EQ (processor.hostBpm, 1.0f);

    processor.setPlayHead (nullptr);
}

TEST_F (AudioChainTest, WithoutAPlayHeadTheConstructionTempoHolds)
{
    prepare (processor, 48000.0, 128);
    runBlocks (processor, 2, 128);
    // 120 bpm and position 0 are the values set at construction, and they stay when no play head
    // is set.
    EXPECT_EQ (processor.hostBpm, 120.0f);
    EXPECT_EQ (processor.positionSamples, 0.0f);
}

TEST (AudioChainStart, MainBypassOnFromTheStartResetsOnTheFirstBlock)
{
    AmbrelAudioProcessor processor;
    setSwitch (processor.mainIsBypassParam, true);
    // processingActive stays true until a block takes the bypass path.
    EXPECT_TRUE (processor.processingActive);

    // The latency probe is the first block: it takes the bypass path.
    prepare (processor, 48000.0, 256);
    EXPECT_FALSE (processor.processingActive);

    auto buffer = noise (2, 256, 0.7f, 5);
    const auto input = buffer;
    process (processor, buffer);
    EXPECT_TRUE (buffersEqual (buffer, input));
}

//==============================================================================
TEST_F (AudioChainTest, ImpulseComesBackAtTheExactSampleThroughTheWholeChain)
{
    prepare (processor, 44100.0, 441);
    isolateDelay (processor, Line::upper);
    isolateDelay (processor, Line::lower);
    setSwitch (processor.upperIsMSParam, true);
    // 500 ms at 44100 Hz is 22050 samples. A 441-sample block is 10 ms, so the echo falls inside
    // block 50 of the 60.
    setPlain (processor.upperTimeParam, 500.0f);
    setPlain (processor.upperFeedParam, 0.01f);
    setPlain (processor.upperDelayWetParam, 1.0f);
    setSwitch (processor.lowerIsBypassParam, true);
    setPlain (processor.mainMixParam, 1.0f);
    setSwitch (processor.isAutogainParam, false);
    setSwitch (processor.mainIsBypassParam, false);
    settleDelay (processor, Line::upper);
    settleMixes (processor);

    // Start from a silent memory at write position 0.
    for (auto which : AmbrelAudioProcessor::bothLines)
        processor.delayLine (which).clear();

    std::vector<float> output;

    for (int b = 0; b < 60; ++b)
    {
        juce::AudioBuffer<float> buffer (2, 441);
        buffer.clear();

        if (b == 0)
        {
            buffer.setSample (0, 0, 0.5f);
            buffer.setSample (1, 0, 0.5f);
        }

        process (processor, buffer);

        for (int i = 0; i < 441; ++i)
            output.push_back (buffer.getSample (0, i));
    }

    // Sample 0 is skipped. From 1 to 22049 every output sample must be exactly zero.
    for (size_t i = 1; i < 22050; ++i)
        ASSERT_EQ (output[i], 0.0f) << "at sample " << i;

    EXPECT_GT (std::abs (output[22050]), 0.1f);
    EXPECT_GT (std::abs (output[22051]), 0.1f);
    // The echo covers samples 22050 and 22051 and has fallen below 5% of its start by 22053.
    EXPECT_LT (std::abs (output[22053]), std::abs (output[22050]) * 0.05f);
}

TEST_F (AudioChainTest, NoSampleLeavesTheLimiterAboveFullScale)
{
    prepare (processor, 48000.0, 512);

    // Both lines run 20 ms delays at 0.9 feedback, fully wet, fed noise eight times full scale, so
    // their output builds up.
    ChainScenarios::setLines (processor,
                              { { "is_Bypass", 0.0f, 0.0f },
                                { "Feed", 0.9f, 0.9f },
                                { "Delay_Wet", 1.0f, 1.0f },
                                { "Mix", 1.0f, 1.0f },
                                { "Time", 20.0f, 20.0f },
                                { "is_MS", 1.0f, 1.0f } });

    setPlain (processor.mainMixParam, 1.0f);
    setSwitch (processor.isAutogainParam, false);

    float peak = 0.0f;

    for (int b = 0; b < 200; ++b)
    {
        auto buffer = noise (2, 512, 8.0f, b);
        process (processor, buffer);
        peak = std::max (peak, buffer.getMagnitude (0, 512));
    }

    // A peak at most 1 shows the limit holds, and above 0.5 shows the output was not simply muted.
    EXPECT_LE (peak, 1.0f);
    EXPECT_GT (peak, 0.5f);
}

TEST_F (AudioChainTest, WithoutInputChannelsTheChainRunsOnSilence)
{
    prepare (processor, 48000.0, 256);
    // With the input bus disabled there are no input channels, so the noise placed in the buffer
    // must come out as silence.
    processor.getBus (true, 0)->enable (false);
    ASSERT_EQ (processor.getTotalNumInputChannels(), 0);
    ASSERT_EQ (processor.getTotalNumOutputChannels(), 2);

    runBlocks (processor, 4, 256);

    auto buffer = noise (2, 256, 0.5f, 9);
    process (processor, buffer);
    EXPECT_EQ (buffer.getMagnitude (0, 256), 0.0f);
}

TEST_F (AudioChainTest, ABypassedLineFreezesWhileTheOtherKeepsDelaying)
{
    prepare (processor, 48000.0, 256);
    runBlocks (processor, 8, 256, 0.5f);

    setSwitch (processor.upperIsBypassParam, true);
    const auto upperState = processor.upperDelay;
    const auto lowerWriteIndex = processor.lowerDelay.writeIndex;
    const juce::AudioBuffer<float> upperMemory (processor.upperDelayBuffer);

    runBlocks (processor, 10, 256, 0.5f);

    // The whole DelayLineState is compared byte for byte, so every field of the bypassed line,
    // including smoothed ones, stays frozen.
    EXPECT_EQ (std::memcmp (&processor.upperDelay, &upperState, sizeof (DelayLineState)), 0);
    EXPECT_TRUE (buffersEqual (processor.upperDelayBuffer, upperMemory));
    EXPECT_EQ (processor.lowerDelay.writeIndex, lowerWriteIndex + 10 * 256);

    // The bypassed line's buffer leaves the delay stage as the input came.
    auto line = processor.line (Line::upper);
    const juce::AudioBuffer<float> input (line.lineBuffer);
    // Running the bypassed line's delay stage directly leaves its line buffer exactly as given.
    processor.delayLine (Line::upper).process (256, processor.hostBpm, processor.delayBarTable);
    EXPECT_TRUE (buffersEqual (line.lineBuffer, input));
}

TEST_F (AudioChainTest, EmptyBlocksPrepareAndLeaveTheGlidesAlone)
{
    processor.enableAllBuses();
    // The host reports a block size of 0 before any block arrives.
    processor.setRateAndBufferSizeDetails (48000.0, 0);

    // The very first block is empty: the chain is built for it.
    juce::AudioBuffer<float> empty (2, 0);
    process (processor, empty);
    EXPECT_EQ (processor.preparedSampleRate, 48000.0f);
    // An empty first block still prepares the chain at the host rate, with block size 0.
    EXPECT_EQ (processor.preparedBlockSize, 0.0f);

    runBlocks (processor, 3, 128, 0.5f);
    const auto mix = processor.upperMixSmoothed;
    const auto feedback = processor.lowerDelay.smoothedFeedback;
    const auto writeIndex = processor.upperDelay.writeIndex;

    // A later empty block moves no glide and no write index.
    process (processor, empty);
    EXPECT_EQ (processor.upperMixSmoothed, mix);
    EXPECT_EQ (processor.lowerDelay.smoothedFeedback, feedback);
    EXPECT_EQ (processor.upperDelay.writeIndex, writeIndex);

    auto buffer = noise (2, 128, 0.5f, 3);
    process (processor, buffer);

    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < 128; ++i)
            ASSERT_TRUE (isFiniteAndNormal (buffer.getSample (c, i)));
}

//==============================================================================
struct ExtremeCase
{
    // Paired with blockSize, each case gives one rate and block length to run at.
    double sampleRate;
    int blockSize;
};

class ExtremeSettings : public testing::TestWithParam<ExtremeCase>
{};

TEST_P (ExtremeSettings, NeverProduceNanInfOrDenormals)
{
    const auto [sampleRate, blockSize] = GetParam();
    AmbrelAudioProcessor processor;
    TestPlayHead playHead;
    juce::AudioPlayHead::PositionInfo info;
    info.setBpm (1.0);
    info.setIsPlaying (true);
    playHead.answer = info;
    processor.setPlayHead (&playHead);
    prepare (processor, sampleRate, blockSize);

    // Longest feedback, full wet, shortest and longest times, tempo mode at the slowest tempo.
    for (auto which : { Line::upper, Line::lower })
    {
        auto line = processor.line (which);
        setPlain (line.feedParam, 0.9f);
        setPlain (line.delayWetParam, 1.0f);
        setPlain (line.mixParam, 1.0f);
        setPlain (line.ambientParam, 1.0f);
        setPlain (line.typeParam, 8.0f);
        setPlain (line.freqEQShapeParam, 3.0f);
        setPlain (line.freqLevelParam, 16.0f);
        setPlain (line.rateParam, 12.0f);
        setSwitch (line.panEQShapeParam, true);
        setPlain (line.panLevelParam, 16.0f);
        setNormalised (line.tempoParam, 1.0f);
    }

    setSwitch (processor.upperIsMSParam, true);
    setPlain (processor.upperTimeParam, 0.1f);
    setSwitch (processor.lowerIsMSParam, false);
    setSwitch (processor.lowerIsTripletParam, true);
    setPlain (processor.mainMixParam, 1.0f);

    // Half a second of samples: the first half is noise at four times full scale, the rest tiny
    // values at most the smallest normal float.
    const auto totalSamples = (int) sampleRate / 2;
    juce::Random random (11);
    juce::AudioBuffer<float> buffer (2, blockSize);

    for (int done = 0, block = 0; done < totalSamples; done += blockSize, ++block)
    {
        // Loud noise, then a tail of near-denormal input.
        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < blockSize; ++i)
                buffer.setSample (c, i,
                                  done < totalSamples / 2 ? (random.nextFloat() * 2.0f - 1.0f) * 4.0f
                                                          : std::numeric_limits<float>::min() * random.nextFloat());

        // Every seventh block from block 3 flips the upper time: block 3 gets 0.1 ms, block 10
        // gets 5000 ms and block 17 gets 0.1 ms again.
        if (block % 7 == 3)
            setPlain (processor.upperTimeParam, block % 2 == 0 ? 5000.0f : 0.1f);

        process (processor, buffer);

        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < blockSize; ++i)
                ASSERT_TRUE (isFiniteAndNormal (buffer.getSample (c, i)))
                    << "sample " << buffer.getSample (c, i) << " at block " << block << ", channel " << c << ", index " << i;
    }

    processor.setPlayHead (nullptr);
}

INSTANTIATE_TEST_SUITE_P (RatesAndBlocks, ExtremeSettings,
                          testing::Values (ExtremeCase { 22050.0, 64 }, ExtremeCase { 44100.0, 1 }, ExtremeCase { 44100.0, 511 },
                                           ExtremeCase { 48000.0, 2048 }, ExtremeCase { 96000.0, 128 },
                                           ExtremeCase { 192000.0, 4096 }));

//==============================================================================
class OddChannelCount : public testing::TestWithParam<int>
{};

TEST_P (OddChannelCount, StaysInsideTheBufferAndFinite)
{
    const auto channels = GetParam();
    AmbrelAudioProcessor processor;
    prepare (processor, 48000.0, 256);

    for (int b = 0; b < 20; ++b)
    {
        auto buffer = noise (channels, 256, 2.0f, b);
        process (processor, buffer);

        for (int c = 0; c < channels; ++c)
            for (int i = 0; i < 256; ++i)
                ASSERT_TRUE (isFiniteAndNormal (buffer.getSample (c, i)));

        // The first two channels must stay within full scale.
        for (int c = 0; c < std::min (channels, 2); ++c)
            EXPECT_LE (buffer.getMagnitude (c, 0, 256), 1.0f);

        // The chain is stereo: nothing is left on channels beyond the second.
        for (int c = 2; c < channels; ++c)
            EXPECT_EQ (buffer.getMagnitude (c, 0, 256), 0.0f);
    }
}

// With 0 channels the checks have nothing to read, and the test only runs the chain.
INSTANTIATE_TEST_SUITE_P (Channels, OddChannelCount, testing::Values (0, 1, 3, 8));

//==============================================================================
namespace
{
    void warmUp (AmbrelAudioProcessor& processor, int blockSize)
    {
        // Let the reverbs' loader threads install their impulse responses.
        ASSERT_TRUE (ChainScenarios::processUntilInstalled (
            processor, [&] { runBlocks (processor, 4, blockSize, 0.3f); }, std::chrono::seconds (60)));
    }

    // Buffers are built before the counter starts, so only what processBlock allocates on this
    // thread is counted. Releases are returned through the out parameter.
    size_t allocationsWhileProcessing (AmbrelAudioProcessor& processor, const std::vector<int>& blockSizes, size_t& releases)
    {
        std::vector<juce::AudioBuffer<float>> buffers;
        juce::MidiBuffer midi;

        for (size_t i = 0; i < blockSizes.size(); ++i)
            buffers.push_back (noise (2, blockSizes[i], 0.5f, (juce::int64) i));

        AllocationCounter counter;

        for (auto& buffer : buffers)
            processor.processBlock (buffer, midi);

        releases = counter.releases();
        return counter.allocations();
    }
}

namespace
{
    // Keeps the optimiser from dropping allocations whose memory is never used.
    void* volatile allocationSink = nullptr;
}

TEST (AllocationCounting, SeesTheAllocationsItShould)
{
    {
        AllocationCounter counter;
        auto* boxed = new int (3);
        // Storing through the volatile pointer keeps the new/delete pair from being removed.
        allocationSink = boxed;
        delete static_cast<int*> (allocationSink);
        EXPECT_EQ (counter.allocations(), 1u);
        EXPECT_EQ (counter.releases(), 1u);
    }

    {
        AllocationCounter counter;
        juce::AudioBuffer<float> buffer (2, 100);
        allocationSink = buffer.getWritePointer (0);
        // A 2 × 100 float buffer counts as a single allocation.
        EXPECT_EQ (counter.allocations(), 1u);
    }

    {
        AllocationCounter counter;
        allocationSink = std::malloc (10);
        std::free (allocationSink);
        EXPECT_EQ (counter.allocations(), 1u);
        EXPECT_EQ (counter.releases(), 1u);
    }

    // Other threads are not counted: a hundred allocations there, a handful here for starting it.
    AllocationCounter counter;
    std::thread (
        []
        {
            for (int i = 0; i < 100; ++i)
            {
                allocationSink = new int (i);
                delete static_cast<int*> (allocationSink);
            }
        })
        .join();
    const auto counted = counter.allocations();
    // Fewer than 10 allocations here: only the thread's start-up on this thread counts, not its
    // hundred.
    EXPECT_LT (counted, 10u);
}

struct SteadyStateCase
{
    const char* name;
    bool everyStage;
};

class SteadyState : public testing::TestWithParam<SteadyStateCase>
{};

TEST_P (SteadyState, ProcessBlockAllocatesNothing)
{
    AmbrelAudioProcessor processor;

    for (auto which : { Line::upper, Line::lower })
    {
        auto line = processor.line (which);

        // everyStage turns on EQ, pan and reverb on both lines; otherwise the line is reduced to
        // its delay alone.
        if (GetParam().everyStage)
        {
            // Swept EQ, auto-pan and ambient reverb all running on both lines.
            setPlain (line.freqEQShapeParam, which == Line::upper ? 1.0f : 3.0f);
            setPlain (line.freqLevelParam, 4.0f);
            setSwitch (line.panEQShapeParam, true);
            setPlain (line.panLevelParam, 8.0f);
            setPlain (line.ambientParam, 0.5f);
            setPlain (line.typeParam, which == Line::upper ? 3.0f : 6.0f);
        }
        else
        {
            isolateDelay (processor, which);
        }

        setSwitch (line.isBypassParam, false);
        setPlain (line.timeParam, 350.0f);
    }

    setSwitch (processor.lowerIsMSParam, false);

    // Prepared once set, so that each reverb is asked for one response only, the one it then holds.
    prepare (processor, 48000.0, 512);
    warmUp (processor, 512);

    size_t releases = 0;
    // After warm-up, 200 blocks of 512 must allocate and release nothing.
    EXPECT_EQ (allocationsWhileProcessing (processor, std::vector<int> (200, 512), releases), 0u);
    EXPECT_EQ (releases, 0u);

    // Smaller blocks re-prepare at the same rate, inside the allocation made for 512.
    EXPECT_EQ (allocationsWhileProcessing (processor, { 256, 256, 512, 64, 1, 512, 512 }, releases), 0u);
    EXPECT_EQ (releases, 0u);

    // Main bypass on and off again: the reset clears in place.
    setSwitch (processor.mainIsBypassParam, true);
    // Switching into bypass triggers the reset, which must clear the existing memory without
    // allocating.
    EXPECT_EQ (allocationsWhileProcessing (processor, { 512, 512 }, releases), 0u);
    setSwitch (processor.mainIsBypassParam, false);
    EXPECT_EQ (allocationsWhileProcessing (processor, { 512, 512 }, releases), 0u);
}

// Each case's name becomes its test-name suffix.
INSTANTIATE_TEST_SUITE_P (Settings, SteadyState,
                          testing::Values (SteadyStateCase { "delayOnly", false }, SteadyStateCase { "everyStage", true }),
                          [] (const auto& info) { return std::string (info.param.name); });
