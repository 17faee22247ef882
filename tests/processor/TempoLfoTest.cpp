/*
 * Tests the tempo-locked LFO helpers against hand-computed phases and sine values, then the
 * processor's EQ and pan LFO steps. Most cases run at 120 bpm and 48 kHz, where a bar is 96,000
 * samples. The pan LFO returns the phase itself, and the EQ LFO returns sin(phase · 2π) · 0.5 +
 * 0.5, as the step tests check. The free helpers take a time base built from the play state, the
 * host position, a stopped-sample counter and the bar length. The processor steps keep their own
 * counter, which advances while the host is stopped and is held at zero while it plays.
 */
#include <gtest/gtest.h>

#include "processor/NoteTables.h"
#include "processor/PluginProcessor.h"
#include "processor/TempoLfo.h"
#include "support/ProcessorTestSupport.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace
{
    using Line = AmbrelAudioProcessor::Line;
    using ProcessorTestSupport::setPlain;

    const auto barTable = NoteTables::makeLfoBarTable();

    // 120 bpm at 48 kHz: one beat is 24,000 samples, one bar 96,000.
    constexpr float bar120At48k = 96000.0f;

    TempoLfo::TimeBase playingAt (float position, float barSamples = bar120At48k)
    {
        // A playing time base with the stopped counter at zero, so only the host position drives
        // the phase.
        return TempoLfo::makeTimeBase (true, position, 0, barSamples);
    }

    // One host-position case: a rate value, the position in samples, and the expected phase and EQ
    // value.
    struct PhaseCase
    {
        float rate;
        float position;
        float phase;
        float eqValue;
    };

    class HostPositionPhase : public testing::TestWithParam<PhaseCase>
    {};

    TEST_P (HostPositionPhase, FollowsTheHostsBars)
    {
        const auto& c = GetParam();
        const auto timeBase = playingAt (c.position);

        EXPECT_NEAR (TempoLfo::phaseForRate (c.rate, barTable, timeBase), c.phase, 1.0e-6f);
        EXPECT_NEAR (TempoLfo::eqLfoValue (c.rate, 0.0f, barTable, timeBase), c.eqValue, 1.0e-5f);
    }

    // At rate 1 the cycle is one bar: 24,000 samples is a quarter bar, so the phase is 0.25 and
    // sin(π/2) gives an EQ value of 1.0. At 96,000 the phase wraps back to 0 and the value to the
    // 0.5 midpoint.
    INSTANTIATE_TEST_SUITE_P (OneBarCycle, HostPositionPhase,
                              testing::Values (PhaseCase { 1.0f, 0.0f, 0.0f, 0.5f }, PhaseCase { 1.0f, 24000.0f, 0.25f, 1.0f },
                                               PhaseCase { 1.0f, 48000.0f, 0.5f, 0.5f },
                                               PhaseCase { 1.0f, 72000.0f, 0.75f, 0.0f },
                                               PhaseCase { 1.0f, 96000.0f, 0.0f, 0.5f }));

    // Rates round to a table index, so 0.3 lands on 2 bars and 15.5 on 1/16 bar. At rate 16, 1,000
    // samples scale to 16,000, giving phase 1/6 and sin(π/3) · 0.5 + 0.5 ≈ 0.933. A negative
    // position keeps its sign through the wrap: −24,000 gives phase −0.25 and EQ value 0.
    INSTANTIATE_TEST_SUITE_P (OtherCycles, HostPositionPhase,
                              testing::Values (PhaseCase { 0.0001f, 96000.0f, 0.5f, 0.5f }, // 2 bars
                                               PhaseCase { 0.3f, 96000.0f, 0.5f, 0.5f }, // still 2 bars
                                               PhaseCase { 0.5f, 48000.0f, 0.5f, 0.5f }, // 1 bar
                                               PhaseCase { 16.0f, 1000.0f, 16000.0f / 96000.0f, 0.9330127f },
                                               PhaseCase { 15.5f, 1000.0f, 16000.0f / 96000.0f, 0.9330127f },
                                               PhaseCase { 9.0f, 48000.0f, 0.0f, 0.5f }, // half a bar
                                               PhaseCase { 2.0f, 30000.0f, 32000.0f / 96000.0f, 0.9330127f },
                                               PhaseCase { 1.0f, -24000.0f, -0.25f, 0.0f }));

    TEST (TempoLfo, OtherTemposAndRates)
    {
        // 90 bpm at 44.1 kHz: 29,400 samples a beat, 117,600 a bar; 1/4 bar cycles (index 13).
        const auto timeBase = playingAt (44100.0f, 4.0f * 29400.0f);
        // 4 × 44,100 = 176,400 samples of scaled time, which is 58,800 past one 117,600-sample
        // bar, so the phase is 0.5.
        const auto expected = std::fmod (4.0f * 44100.0f, 117600.0f) / 117600.0f;

        EXPECT_NEAR (TempoLfo::phaseForRate (13.0f, barTable, timeBase), expected, 1.0e-6f);
    }

    TEST (TempoLfo, ExactlyZeroRateSwitchesTheEqLfoOffButNotThePanLfo)
    {
        // Rate 0 is still the 2-bar pan cycle: at 24,000 samples the phase is 12,000 / 96,000 =
        // 0.125, while the EQ value stays exactly 0.
        for (auto position : { 0.0f, 24000.0f, 72000.0f, 123456.0f })
        {
            EXPECT_EQ (TempoLfo::eqLfoValue (0.0f, 0.0f, barTable, playingAt (position)), 0.0f);
            EXPECT_NEAR (TempoLfo::phaseForRate (0.0f, barTable, playingAt (position)),
                         std::fmod (position * 0.5f, 96000.0f) / 96000.0f, 1.0e-6f);
        }

        // Stopped, with a counter of 5,000, rate 0 still switches the EQ LFO off.
        EXPECT_EQ (TempoLfo::eqLfoValue (0.0f, 0.0f, barTable, TempoLfo::makeTimeBase (false, 0.0f, 5000, bar120At48k)), 0.0f);
    }

    TEST (TempoLfo, NoWholeSampleInABarStopsBothLfos)
    {
        for (auto playing : { true, false })
        {
            // A bar of 0.9 samples holds no whole sample, so both outputs fall to 0 whether the
            // host plays or not.
            const auto timeBase = TempoLfo::makeTimeBase (playing, 1234.0f, 777, 0.9f);
            EXPECT_EQ (TempoLfo::eqLfoValue (1.0f, 0.0f, barTable, timeBase), 0.0f);
            EXPECT_EQ (TempoLfo::phaseForRate (1.0f, barTable, timeBase), 0.0f);
        }
    }

    TEST (TempoLfo, RateIndexRoundsHalvesAwayFromZeroAndStaysInTheTable)
    {
        // Pairs of rate value and expected table index: halves round away from zero, values past
        // the top clamp to 16, and negatives clamp to 0.
        const std::pair<float, int> cases[] = { { 0.0f, 0 },   { 0.3f, 0 },   { 0.49f, 0 },   { 0.5f, 1 },
                                                { 1.49f, 1 },  { 1.5f, 2 },   { 15.49f, 15 }, { 15.5f, 16 },
                                                { 16.0f, 16 }, { 40.0f, 16 }, { -3.0f, 0 } };

        for (const auto& [rate, index] : cases)
            EXPECT_EQ (TempoLfo::rateIndex (rate, barTable), index) << "rate " << rate;
    }

    TEST (TempoLfo, TimesBeyondThirtyTwoBitsKeepWrapping)
    {
        // 1/16-bar cycles make the scaled time 16 times the position: far past 2^31 here.
        const auto position = 3.0e9f;
        const auto phase = TempoLfo::phaseForRate (16.0f, barTable, playingAt (position));
        // The reference scales in double precision, truncates to a whole sample and wraps by the
        // bar: 16 × 3e9 = 4.8e10 samples.
        const auto expected = (float) std::fmod (std::trunc (16.0 * (double) position), 96000.0) / 96000.0f;

        EXPECT_GE (phase, 0.0f);
        EXPECT_LT (phase, 1.0f);
        EXPECT_NEAR (phase, expected, 1.0e-6f);

        // Even a position of 1e30 must leave the EQ value inside 0..1.
        const auto value = TempoLfo::eqLfoValue (16.0f, 0.0f, barTable, playingAt (1.0e30f));
        EXPECT_GE (value, 0.0f);
        EXPECT_LE (value, 1.0f);
    }

    TEST (TempoLfo, StoppedCounterRestartsInsteadOfOverflowing)
    {
        // 100 below the largest 32-bit value: a step of 100 reaches it exactly, and one more
        // sample sends the counter back to 0.
        const auto nearTheEnd = std::numeric_limits<std::int32_t>::max() - 100;

        EXPECT_EQ (TempoLfo::advanceStoppedCounter (1000, 512), 1512);
        EXPECT_EQ (TempoLfo::advanceStoppedCounter (nearTheEnd, 100), std::numeric_limits<std::int32_t>::max());
        EXPECT_EQ (TempoLfo::advanceStoppedCounter (nearTheEnd, 101), 0);
    }

    //==============================================================================
    struct LfoSteps
    {
        float upperEq = -1.0f, lowerEq = -1.0f, upperPan = -1.0f, lowerPan = -1.0f;
    };

    // Runs the EQ step and then the pan step on the same block, in that order. A stopped host
    // advances the counter on each call, so one call of this helper moves it by twice the block.
    LfoSteps runBothSteps (AmbrelAudioProcessor& processor, int numSamples, bool playing, float samplesPerBeat = 24000.0f)
    {
        const auto eq = processor.stepEqLfos (numSamples, samplesPerBeat, playing);
        const auto pan = processor.stepPanLfos (numSamples, samplesPerBeat, playing);
        return { eq.upper, eq.lower, pan.upper, pan.lower };
    }

    TEST (TempoLfoSteps, StoppedHostRunsFromTheProcessorsCounter)
    {
        AmbrelAudioProcessor processor;

        // 1/16-bar cycles on both LFOs of line 1: the scaled time is 16 times the LFO time.
        setPlain (processor.upperFreqLevelParam, 16.0f);
        setPlain (processor.upperPanLevelParam, 16.0f);

        // Each step advances the counter by the block; the EQ LFO runs half a block behind the pan LFO.
        struct Step
        {
            bool eq;
            std::int32_t counter;
            float expected;
        };

        // In each row the LFO time is half the counter after the step: 512 gives 256, scaled by 16
        // to 4,096 samples, or phase 4,096 / 96,000. Pan rows expect that phase, and EQ rows its
        // sine mapped to 0..1.
        const Step steps[] = { { true, 512, std::sin (16.0f * 256.0f / 96000.0f * TempoLfo::twoPi) * 0.5f + 0.5f },
                               { false, 1024, 16.0f * 512.0f / 96000.0f },
                               { true, 1536, std::sin (16.0f * 768.0f / 96000.0f * TempoLfo::twoPi) * 0.5f + 0.5f },
                               { false, 2048, 16.0f * 1024.0f / 96000.0f } };

        for (const auto& step : steps)
        {
            const auto values =
                step.eq ? processor.stepEqLfos (512, 24000.0f, false) : processor.stepPanLfos (512, 24000.0f, false);
            EXPECT_EQ (processor.stoppedSampleCounter, step.counter);
            EXPECT_NEAR (values.upper, step.expected, step.eq ? 1.0e-5f : 1.0e-6f);
        }
    }

    TEST (TempoLfoSteps, PlayingHostLocksToItsPositionAndHoldsTheCounterAtZero)
    {
        AmbrelAudioProcessor processor;
        setPlain (processor.upperFreqLevelParam, 1.0f);
        setPlain (processor.lowerFreqLevelParam, 0.0f);
        setPlain (processor.upperPanLevelParam, 1.0f);
        setPlain (processor.lowerPanLevelParam, 0.0f);

        runBothSteps (processor, 512, false);
        // Two stopped calls of 512 samples each leave the counter at 1,024.
        ASSERT_EQ (processor.stoppedSampleCounter, 1024);

        processor.positionSamples = 24000.0f;
        const auto steps = runBothSteps (processor, 512, true);

        // At 24,000 samples, a quarter bar, rate 1 gives phase 0.25 and EQ value 1.0. Rate 0 turns
        // the EQ off and puts the pan at 24,000 / 192,000 = 0.125 on its 2-bar cycle.
        EXPECT_EQ (processor.stoppedSampleCounter, 0);
        EXPECT_NEAR (steps.upperEq, 1.0f, 1.0e-6f);
        EXPECT_EQ (steps.lowerEq, 0.0f); // rate 0: off
        EXPECT_NEAR (steps.upperPan, 0.25f, 1.0e-6f);
        EXPECT_NEAR (steps.lowerPan, 0.125f, 1.0e-6f); // rate 0: a 2-bar cycle

        // Stopping again restarts both LFOs from the start of a cycle.
        const auto stopped = runBothSteps (processor, 512, false);
        // The counter restarts from 0, so after the EQ and pan calls it stands at 1,024 and the
        // LFO time at 512 samples: phase 512 / 96,000.
        EXPECT_NEAR (stopped.upperPan, 512.0f / 96000.0f, 1.0e-6f);
    }

    TEST (TempoLfoSteps, EqAndPanLfosAtTheSameRateRunInStepWhilePlaying)
    {
        AmbrelAudioProcessor processor;

        // 0.7 rounds to index 1, and each rate is checked at a position that is not a round
        // fraction of the bar.
        for (auto rate : { 0.7f, 5.0f, 12.0f })
        {
            setPlain (processor.upperFreqLevelParam, rate);
            setPlain (processor.upperPanLevelParam, rate);
            processor.positionSamples = 51234.0f;

            const auto steps = runBothSteps (processor, 256, true);
            // The EQ value must be the sine mapping of the pan phase, so both LFOs read the same
            // position.
            EXPECT_NEAR (steps.upperEq, std::sin (steps.upperPan * TempoLfo::twoPi) * 0.5f + 0.5f, 1.0e-6f);
        }
    }
}
