/*
 * Tests DelayLine on its own. Each LineRig owns the parameters, state, delay memory and line
 * buffer a DelayLine is built from. The fixture sizes both rigs for a sample rate and puts a line
 * in milliseconds mode with its glides already settled. It then pushes an impulse or noise through
 * the line in 1024-sample blocks and checks, sample by sample, where the echoes land. The
 * parameterised suites call the static tempoDelayMs and readPositionFor directly with worked
 * numbers.
 */
#include <gtest/gtest.h>

#include "processor/DelayLine.h"
#include "processor/NoteTables.h"
#include "support/ProcessorTestSupport.h"
#include "support/StageParameters.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

using namespace ProcessorTestSupport;
using namespace StageParameters;

namespace
{
    // Used both as an input (tempo, delay time) and, in ReadPosition, as an expectation meaning
    // "check only that the position stays in range".
    constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();

    // One line on its own: the parameters it reads, its state, its memory and its line buffer.
    struct LineRig
    {
        // Each call builds a new DelayLine over the rig's members, so what must last from block to
        // block lives in delay, delayBuffer and lineBuffer, which the tests read after running.
        DelayLine stage()
        {
            return { { isBypassParam, isMSParam, isTripletParam, timeParam, tempoParam, feedParam, delayWetParam },
                     delay,
                     delayBuffer,
                     lineBuffer };
        }

        BoolParameter isBypassParam = makeSwitch ("is_Bypass");
        BoolParameter isMSParam = makeSwitch ("is_MS", true);
        BoolParameter isTripletParam = makeSwitch ("is_Triplet");
        FloatParameter timeParam = makeFloat ("Time", ParameterRanges::time);
        FloatParameter tempoParam = makeFloat ("Tempo", ParameterRanges::tempo);
        FloatParameter feedParam = makeFloat ("Feed", ParameterRanges::feed);
        FloatParameter delayWetParam = makeFloat ("Delay_Wet", ParameterRanges::delayWet);
        DelayLineState delay;
        juce::AudioBuffer<float> delayBuffer;
        juce::AudioBuffer<float> lineBuffer;
    };

    // Drives one line on its own: impulse in, the line buffer out, block after block.
    class DelayLineTest : public testing::Test
    {
    protected:
        // rebuild sizes the memory from the rate: at 44100 the tests expect bufferLength 352800,
        // eight seconds. The line buffer holds one block, so run never writes past it.
        void prepareAt (double sampleRate)
        {
            for (auto* line : { &upper, &lower })
            {
                line->stage().rebuild ((int32_t) sampleRate);
                line->lineBuffer.setSize (2, blockSize);
            }
        }

        // Milliseconds mode, fully wet, feedback settled, so the line buffer carries the delayed signal alone.
        static void setUpLine (LineRig& line, float timeMs, float feed, float wet = 1.0f)
        {
            setSwitch (&line.isBypassParam, false);
            setSwitch (&line.isMSParam, true);
            setSwitch (&line.isTripletParam, false);
            setPlain (&line.timeParam, timeMs);
            setPlain (&line.feedParam, feed);
            setPlain (&line.delayWetParam, wet);
            // The smoothed values are set to their targets, or the first block would glide towards
            // them and the echo heights would not be exactly feedback, feedback squared and so on.
            line.delay.smoothedFeedback = line.feedParam.get();
            line.delay.smoothedWet = line.delayWetParam.get();
        }

        // Runs the line over the input and returns what its line buffer held afterwards.
        std::vector<float> run (LineRig& line, const std::vector<float>& input, float hostBpm = 120.0f, int channel = 0)
        {
            std::vector<float> output;
            output.reserve (input.size());

            // The last block may be short: 70000 samples are 68 full blocks (69632) and then 368.
            for (size_t start = 0; start < input.size(); start += (size_t) blockSize)
            {
                const auto count = (int) std::min ((size_t) blockSize, input.size() - start);

                // Both channels get the same input, so either one can be read back through the
                // channel argument.
                for (int c = 0; c < 2; ++c)
                    for (int i = 0; i < count; ++i)
                        line.lineBuffer.setSample (c, i, input[start + (size_t) i]);

                // Only the first count samples are processed and read. Anything beyond them in a
                // short last block is left from the block before.
                line.stage().process (count, hostBpm, delayBarTable);

                for (int i = 0; i < count; ++i)
                    output.push_back (line.lineBuffer.getSample (channel, i));
            }

            return output;
        }

        static std::vector<float> impulse (size_t length)
        {
            std::vector<float> signal (length, 0.0f);
            signal[0] = 1.0f;
            return signal;
        }

        static void expectOnlyAt (const std::vector<float>& signal, const std::vector<std::pair<size_t, float>>& expected,
                                  float tolerance = 1.0e-6f)
        {
            // Every index not listed must be zero within the tolerance. If an index is listed
            // twice, the later value wins.
            std::vector<float> wanted (signal.size(), 0.0f);

            for (const auto& [index, value] : expected)
                wanted[index] = value;

            for (size_t i = 0; i < signal.size(); ++i)
                ASSERT_NEAR (signal[i], wanted[i], tolerance) << "at sample " << i;
        }

        static constexpr int blockSize = 1024;
        const std::vector<float> delayBarTable = NoteTables::makeDelayBarTable();
        LineRig upper, lower;
    };
}

// 500 ms at 44100 Hz is 22050 samples. Each later echo comes 22051 samples after the one before:
// 22050, then 44101, then 66152.
TEST_F (DelayLineTest, ImpulseEchoesAtTheWorkedSamples)
{
    prepareAt (44100.0);
    setUpLine (upper, 500.0f, 0.5f);
    const auto feedback = upper.feedParam.get();

    const auto output = run (upper, impulse (70000));

    // The input enters twice (directly and through the carry), so every echo is two equal samples,
    // and each recirculation adds one sample to the delay.
    expectOnlyAt (output,
                  { { 22050, 1.0f },
                    { 22051, 1.0f },
                    { 44101, feedback },
                    { 44102, feedback },
                    { 66152, feedback * feedback },
                    { 66153, feedback * feedback } });
}

TEST_F (DelayLineTest, BothChannelsAndBothLinesUseTheSameArithmetic)
{
    prepareAt (44100.0);
    setUpLine (lower, 500.0f, 0.5f);
    const auto feedback = lower.feedParam.get();

    const auto right = run (lower, impulse (45000), 120.0f, 1);
    expectOnlyAt (right, { { 22050, 1.0f }, { 22051, 1.0f }, { 44101, feedback }, { 44102, feedback } });
}

TEST_F (DelayLineTest, EachLineRecirculatesOnlyItsOwnSignal)
{
    prepareAt (44100.0);
    // 250 ms is 11025 samples. The echoes recur every 11026 samples (22051, 33077, 44103), while
    // the lower line keeps its own 22050 spacing with no trace of the upper one.
    setUpLine (upper, 250.0f, 0.5f);
    setUpLine (lower, 500.0f, 0.5f);
    const auto upperFeedback = upper.feedParam.get();
    const auto lowerFeedback = lower.feedParam.get();

    const auto upperOutput = run (upper, impulse (45000));
    const auto lowerOutput = run (lower, impulse (45000));

    expectOnlyAt (upperOutput,
                  { { 11025, 1.0f },
                    { 11026, 1.0f },
                    { 22051, upperFeedback },
                    { 22052, upperFeedback },
                    { 33077, upperFeedback * upperFeedback },
                    { 33078, upperFeedback * upperFeedback },
                    { 44103, upperFeedback * upperFeedback * upperFeedback },
                    { 44104, upperFeedback * upperFeedback * upperFeedback } });
    expectOnlyAt (lowerOutput, { { 22050, 1.0f }, { 22051, 1.0f }, { 44101, lowerFeedback }, { 44102, lowerFeedback } });
}

TEST_F (DelayLineTest, DryWhenWetIsZeroWhileTheMemoryKeepsRecirculating)
{
    prepareAt (44100.0);
    setUpLine (upper, 100.0f, 0.9f, 0.0f);

    std::vector<float> input (20000);
    juce::Random random (42);

    for (auto& sample : input)
        sample = random.nextFloat() * 2.0f - 1.0f;

    // With the wet amount at zero, the output must equal the input exactly (ASSERT_EQ, not a
    // tolerance). The checks after the run show the feedback path and the memory still took in the
    // noise.
    const auto output = run (upper, input);

    for (size_t i = 0; i < input.size(); ++i)
        ASSERT_EQ (output[i], input[i]) << "at sample " << i;

    EXPECT_GT (upper.delayBuffer.getMagnitude (0, 0, upper.delay.bufferLength), 0.0f);
    EXPECT_NE (upper.delay.feedbackLeft, 0.0f);
}

TEST_F (DelayLineTest, BypassedLineIsFrozenAndResumesWithItsEchoes)
{
    prepareAt (44100.0);
    setUpLine (upper, 500.0f, 0.5f);

    run (upper, impulse (1000));
    // A copy of the state taken after 1000 samples. It is compared byte for byte, so any field the
    // bypass touched fails the test.
    const auto frozen = upper.delay;
    juce::AudioBuffer<float> memory (upper.delayBuffer);

    setSwitch (&upper.isBypassParam, true);
    std::vector<float> noise (30000);
    juce::Random random (7);

    for (auto& sample : noise)
        sample = random.nextFloat() - 0.5f;

    // While bypassed, the line buffer passes the noise through unchanged.
    EXPECT_EQ (run (upper, noise), noise);
    EXPECT_EQ (std::memcmp (&upper.delay, &frozen, sizeof (DelayLineState)), 0);

    for (int c = 0; c < 2; ++c)
        EXPECT_EQ (std::memcmp (memory.getReadPointer (c), upper.delayBuffer.getReadPointer (c),
                                sizeof (float) * (size_t) memory.getNumSamples()),
                   0);

    // The echo comes back 22,050 processed samples after the impulse, however long the bypass lasted.
    setSwitch (&upper.isBypassParam, false);
    const auto after = run (upper, std::vector<float> (22000, 0.0f));
    // 1000 samples ran before the bypass, so the echo of the impulse at 22050 lands 1000 samples
    // earlier in this run: at 21050 and 21051.
    expectOnlyAt (after, { { 22050 - 1000, 1.0f }, { 22051 - 1000, 1.0f } });
}

TEST_F (DelayLineTest, ClearedLineIsSilentUntilTheDelayHasPassed)
{
    prepareAt (44100.0);
    setUpLine (upper, 500.0f, 0.8f, 0.25f);
    // Fills the memory and the feedback path with a steady signal, so that clear has something to
    // wipe.
    run (upper, std::vector<float> (30000, 0.5f));

    upper.stage().clear();

    EXPECT_EQ (upper.delay.writeIndex, 0);
    // 352800 samples is the eight-second memory at 44100 Hz. Clearing keeps its size.
    EXPECT_EQ (upper.delay.bufferLength, 352800);
    EXPECT_EQ (upper.delay.feedbackLeft, 0.0f);
    EXPECT_EQ (upper.delayBuffer.getMagnitude (0, 352800), 0.0f);

    // The run ends at 22049, just before the first possible echo. The output is therefore the dry
    // part alone: 1.0 × (1 − 0.25) = 0.75.
    const auto output = run (upper, std::vector<float> (22050, 1.0f));

    for (size_t i = 0; i < output.size(); ++i)
        ASSERT_FLOAT_EQ (output[i], 0.75f) << "at sample " << i;
}

TEST_F (DelayLineTest, TempoModeFollowsTheHostTempo)
{
    // At 48 kHz one millisecond is 48 samples, so 125 ms is 6000 samples.
    prepareAt (48000.0);
    setUpLine (upper, 500.0f, 0.01f);
    setSwitch (&upper.isMSParam, false);
    // Normalised tempo 0 selects the shortest note length: 1/16 of a 2000 ms bar at 120 bpm.
    setNormalised (&upper.tempoParam, 0.0f);

    // 1/16 bar at 120 bpm: 125 ms, 6,000 samples at 48 kHz; Time is ignored.
    auto output = run (upper, impulse (7000));
    EXPECT_NEAR (output[6000], 1.0f, 1.0e-6f);
    EXPECT_FLOAT_EQ (upper.delay.delayMs, 125.0f);

    // Triplet: two thirds of it, 4,000 samples.
    upper.stage().clear();
    setSwitch (&upper.isTripletParam, true);
    output = run (upper, impulse (5000));
    // The tolerance is wider here because 250/3 ms is not a whole number of samples in float.
    EXPECT_NEAR (output[4000], 1.0f, 1.0e-3f);
    EXPECT_NEAR (upper.delay.delayMs, 250.0f / 3.0f, 1.0e-4f);
}

TEST_F (DelayLineTest, MillisecondsModeIgnoresTempoAndTriplet)
{
    prepareAt (48000.0);
    // Triplet is on and the tempo is at its maximum, yet delayMs must follow Time alone.
    setUpLine (upper, 300.0f, 0.01f);
    setSwitch (&upper.isTripletParam, true);
    setNormalised (&upper.tempoParam, 1.0f);

    run (upper, impulse (16));
    EXPECT_FLOAT_EQ (upper.delay.delayMs, upper.timeParam.get());
    EXPECT_NEAR (upper.delay.delayMs, 300.0f, 0.01f);
}

TEST_F (DelayLineTest, DelayLongerThanTheMemoryWrapsInsideIt)
{
    // 20 bpm, a whole bar: 12 s, which an 8 s memory holds as 4 s.
    prepareAt (44100.0);
    setUpLine (upper, 500.0f, 0.01f);
    setSwitch (&upper.isMSParam, false);
    setNormalised (&upper.tempoParam, 1.0f);

    // A bar at 20 bpm is 4 × 3 s = 12 s. Wrapped in the 8 s memory it reads 4 s back, 176400
    // samples, so the echo pair sits at 176400 and 176401.
    const auto output = run (upper, impulse (180000), 20.0f);
    EXPECT_FLOAT_EQ (upper.delay.delayMs, 12000.0f);
    expectOnlyAt (output, { { 176400, 1.0f }, { 176401, 1.0f } });
}

// One row: tempo position, triplet switch, host tempo and the delay expected in milliseconds.
struct TempoCase
{
    float tempoNormalised;
    bool triplet;
    float bpm;
    float expectedMs;
};

class TempoDelayTime : public testing::TestWithParam<TempoCase>
{};

TEST_P (TempoDelayTime, MatchesTheNoteLength)
{
    const auto& c = GetParam();
    // The test supplies its own table of sixteenths of a bar, so the cases check tempoDelayMs's
    // lookup and scaling rather than NoteTables.
    const std::vector<float> table { 0.0625f, 0.125f, 0.1875f, 0.25f, 0.3125f, 0.375f, 0.4375f, 0.5f,
                                     0.5625f, 0.625f, 0.6875f, 0.75f, 0.8125f, 0.875f, 0.9375f, 1.0f };
    // Every case fits entry × (240000 / bpm) × 2/3 when triplet. For example, 0.0625 × 2000 gives
    // 125 ms, and 1.0 at 1 bpm gives 240000 ms.
    EXPECT_NEAR (DelayLine::tempoDelayMs (c.tempoNormalised, c.triplet, c.bpm, table), c.expectedMs, 1.0e-3f);
}

INSTANTIATE_TEST_SUITE_P (NoteLengths, TempoDelayTime,
                          testing::Values (TempoCase { 0.0f, false, 120.0f, 125.0f }, TempoCase { 1.0f, false, 120.0f, 2000.0f },
                                           TempoCase { 0.5f, false, 120.0f, 1125.0f }, // 7.5 rounds away to 9/16
                                           TempoCase { 0.5f, true, 120.0f, 750.0f },
                                           TempoCase { 0.0f, true, 120.0f, 250.0f / 3.0f },
                                           TempoCase { 1.0f, true, 120.0f, 4000.0f / 3.0f },
                                           TempoCase { 1.0f, false, 20.0f, 12000.0f }, TempoCase { 1.0f, false, 1.0f, 240000.0f },
                                           // Out of range or not a number: clamped to the table.
                                           TempoCase { 2.0f, false, 120.0f, 2000.0f }, TempoCase { -1.0f, false, 120.0f, 125.0f },
                                           TempoCase { notANumber, false, 120.0f, 125.0f }));

struct PositionCase
{
    // NaN in expected means only the range is checked.
    float delayMs;
    int32_t sampleRate;
    int32_t writeIndex;
    int32_t length;
    float expected;
};

class ReadPosition : public testing::TestWithParam<PositionCase>
{};

TEST_P (ReadPosition, StaysInsideTheMemory)
{
    const auto& c = GetParam();
    // Every numbered case fits writeIndex − delayMs × rate / 1000, wrapped into [0, length). For
    // example, 30000 − 22050 = 7950, and 0 − 22050 + 352800 = 330750. Likewise 0.1 ms is 4.41
    // samples, giving 10 − 4.41 = 5.59.
    const auto position = DelayLine::readPositionFor (c.delayMs, c.sampleRate, c.writeIndex, c.length);
    // A NaN expectation asks only that the position stays inside the memory.
    if (! std::isnan (c.expected))
    {
        EXPECT_FLOAT_EQ (position, c.expected);
    }

    EXPECT_GE (position, 0.0f);

    // An empty memory has no upper bound to check. The last case expects position 0 for length 0.
    if (c.length > 0)
    {
        EXPECT_LT (position, (float) c.length);
    }
}

// NaN and infinite delays come back as the write index (17 and 3). For 1e30 ms only the range is
// checked. A delay of −10000 ms is 441000 samples ahead, more than the memory holds, so it gives
// the write index.
INSTANTIATE_TEST_SUITE_P (
    Cases, ReadPosition,
    testing::Values (PositionCase { 500.0f, 44100, 30000, 352800, 7950.0f }, PositionCase { 500.0f, 44100, 0, 352800, 330750.0f },
                     PositionCase { 12000.0f, 44100, 0, 352800, 176400.0f },
                     PositionCase { 12000.0f, 44100, 200000, 352800, 23600.0f },
                     PositionCase { 16000.0f, 44100, 0, 352800, 0.0f }, // exactly two memories
                     PositionCase { 0.1f, 44100, 10, 352800, 5.59f }, PositionCase { 0.0f, 44100, 10, 352800, 10.0f },
                     // A hair below zero must not round up to the length itself.
                     PositionCase { 0.001f / 44.1f, 44100, 0, 352800, 0.0f },
                     PositionCase { notANumber, 44100, 17, 352800, 17.0f },
                     // Negative delays read ahead inside the memory, or hear the
                     // sample just written once they point past its end.
                     PositionCase { -5.0f, 44100, 17, 352800, 237.5f }, PositionCase { -10000.0f, 44100, 17, 352800, 17.0f },
                     PositionCase { std::numeric_limits<float>::infinity(), 44100, 3, 352800, 3.0f },
                     PositionCase { 1.0e30f, 44100, 3, 352800, notANumber }, PositionCase { 500.0f, 44100, 0, 0, 0.0f }));
