/*
 * Tests LineMixer on its own, comparing its in-place output with closed-form mix formulas and
 * checking its auto gain and mix smoothing. MixerRig holds the parameters, buffers, smoothed mix
 * values and limiter, and mixer() binds them into a LineMixer for each use. The smoothing tests
 * read the rig's smoothed fields after mixing, so the mixer writes its progress back into them.
 * The parameterized cases settle the smoothing first so each output sample follows its formula
 * exactly.
 */
#include <gtest/gtest.h>

#include "processor/LineMixer.h"
#include "support/ProcessorTestSupport.h"
#include "support/StageParameters.h"

using namespace ProcessorTestSupport;
using namespace StageParameters;

namespace
{
    // Samples per channel in every parameterized mix case.
    constexpr int blockSize = 64;

    // The mix on its own: both lines' dry and processed buffers, their mixes and bypasses, and
    // the master section, as the processor hands them over.
    struct MixerRig
    {
        // All four buffers are cleared because construction does not promise zeroed samples.
        explicit MixerRig (int numSamples)
            : upperDryBuffer (2, numSamples),
              lowerDryBuffer (2, numSamples),
              upperLineBuffer (2, numSamples),
              lowerLineBuffer (2, numSamples)
        {
            for (auto* buffer : { &upperDryBuffer, &lowerDryBuffer, &upperLineBuffer, &lowerLineBuffer })
                buffer->clear();
        }

        // The aggregate groups the upper line, the lower line and the master section. Each call
        // builds a fresh mixer over the same rig fields.
        LineMixer mixer()
        {
            return { { upperDryBuffer, upperLineBuffer, upperMixParam, upperIsBypassParam, upperMixSmoothed },
                     { lowerDryBuffer, lowerLineBuffer, lowerMixParam, lowerIsBypassParam, lowerMixSmoothed },
                     { mainMixParam, isAutogainParam, mainMixSmoothed, outputLimiter } };
        }

        // Jumps each smoothed value to its target so no glide from 1.0 makes the output differ
        // from the formulas.
        void settleMixes()
        {
            upperMixSmoothed = upperMixParam.get();
            lowerMixSmoothed = lowerMixParam.get();
            mainMixSmoothed = mainMixParam.get();
        }

        FloatParameter upperMixParam = makeFloat ("Upper_Mix", ParameterRanges::mix);
        FloatParameter lowerMixParam = makeFloat ("Lower_Mix", ParameterRanges::mix);
        FloatParameter mainMixParam = makeFloat ("Main_Mix", ParameterRanges::mainMix);
        BoolParameter upperIsBypassParam = makeSwitch ("Upper_is_Bypass");
        BoolParameter lowerIsBypassParam = makeSwitch ("Lower_is_Bypass");
        // Auto gain starts on; this is the only switch given an explicit initial value here.
        BoolParameter isAutogainParam = makeSwitch ("is_Autogain", true);
        juce::AudioBuffer<float> upperDryBuffer, lowerDryBuffer, upperLineBuffer, lowerLineBuffer;
        float upperMixSmoothed = 1.0f;
        float lowerMixSmoothed = 1.0f;
        float mainMixSmoothed = 1.0f;
        juce::dsp::Limiter<float> outputLimiter;
    };

    // One mix setting plus the formula that its output must match within 1e-6.
    struct MixCase
    {
        const char* name;
        float upperMix;
        float lowerMix;
        float mainMix;
        bool autoGain;
        bool upperBypassed;
        bool lowerBypassed;
        // The expected output for input x and line signals l1, l2.
        float (*expected) (float mainMix, float x, float l1, float l2);
    };

    class LineMix : public testing::TestWithParam<MixCase>
    {
    protected:
        MixerRig rig { blockSize };
    };
}

TEST_P (LineMix, FollowsTheMixFormula)
{
    const auto& c = GetParam();
    setPlain (&rig.upperMixParam, c.upperMix);
    setPlain (&rig.lowerMixParam, c.lowerMix);
    setPlain (&rig.mainMixParam, c.mainMix);
    setSwitch (&rig.isAutogainParam, c.autoGain);
    setSwitch (&rig.upperIsBypassParam, c.upperBypassed);
    setSwitch (&rig.lowerIsBypassParam, c.lowerBypassed);
    rig.settleMixes();

    juce::AudioBuffer<float> buffer (2, blockSize);
    // A fixed seed keeps the samples reproducible, and every value lies in [-0.5, 0.5).
    juce::Random random (3);

    for (int ch = 0; ch < 2; ++ch)
    {
        for (int i = 0; i < blockSize; ++i)
        {
            // The same x goes to the output buffer and both dry buffers, so the formulas can treat
            // dry signal and input as one value.
            const auto x = random.nextFloat() - 0.5f;
            buffer.setSample (ch, i, x);
            rig.upperDryBuffer.setSample (ch, i, x);
            rig.lowerDryBuffer.setSample (ch, i, x);
            rig.upperLineBuffer.setSample (ch, i, random.nextFloat() - 0.5f);
            rig.lowerLineBuffer.setSample (ch, i, random.nextFloat() - 0.5f);
        }
    }

    // The mixer overwrites buffer in place, so the input is copied first.
    const juce::AudioBuffer<float> input (buffer);
    rig.mixer().mix (buffer, blockSize);

    // Uses the value the parameter holds after setPlain, which is what the mixer read.
    const auto mainMix = rig.mainMixParam.get();

    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < blockSize; ++i)
            ASSERT_NEAR (buffer.getSample (ch, i),
                         c.expected (mainMix, input.getSample (ch, i), rig.upperLineBuffer.getSample (ch, i),
                                     rig.lowerLineBuffer.getSample (ch, i)),
                         1.0e-6f)
                << c.name << ", channel " << ch << ", sample " << i;
}

// Worked case: with both lines full, auto gain on and m = 0.7, input x = 0.2 with l1 = 0.4 and l2
// = 0 gives 0.3 × 0.2 + 0.7 × 0.2 = 0.2. Dry lines each pass x at an auto gain of 1, which is why
// that case adds 2mx.
INSTANTIATE_TEST_SUITE_P (
    Cases, LineMix,
    testing::Values (MixCase { "main mix 0 passes the input", 1.0f, 1.0f, 0.0f, true, false, false,
                               [] (float, float x, float, float) { return x; } },
                     MixCase { "auto gain averages two full lines", 1.0f, 1.0f, 0.7f, true, false, false,
                               [] (float m, float x, float l1, float l2) { return (1.0f - m) * x + m * (l1 + l2) * 0.5f; } },
                     MixCase { "without auto gain the lines add", 1.0f, 1.0f, 0.7f, false, false, false,
                               [] (float m, float x, float l1, float l2) { return (1.0f - m) * x + m * (l1 + l2); } },
                     MixCase { "dry lines with auto gain add their dry shares", 0.0f, 0.0f, 0.6f, true, false, false,
                               [] (float m, float x, float, float) { return (1.0f - m) * x + 2.0f * m * x; } },
                     MixCase { "a bypassed full line adds nothing and cancels the auto gain", 1.0f, 1.0f, 0.8f, true, true, false,
                               [] (float m, float x, float, float l2) { return (1.0f - m) * x + m * l2; } },
                     MixCase { "a bypassed half line adds half the dry input", 0.5f, 1.0f, 0.8f, true, true, false,
                               [] (float m, float x, float, float l2) { return (1.0f - m) * x + m * (0.5f * x + l2); } },
                     MixCase { "both lines bypassed", 1.0f, 0.0f, 1.0f, true, true, true,
                               [] (float, float x, float, float) { return x; } }));

// The three points fit 1 − (upper + lower) / 4.
TEST (LineMixerAutoGain, RunsFromHalfToUnity)
{
    EXPECT_FLOAT_EQ (LineMixer::autoGain (1.0f, 1.0f), 0.5f);
    EXPECT_FLOAT_EQ (LineMixer::autoGain (0.0f, 0.0f), 1.0f);
    EXPECT_FLOAT_EQ (LineMixer::autoGain (0.5f, 1.0f), 0.625f);
}

TEST (LineMixerSmoothing, AMixSteppedFromOneToZeroGlides)
{
    // One-sample blocks make each mix call a single smoothing step.
    MixerRig rig { 1 };
    setPlain (&rig.upperMixParam, 0.0f);
    rig.upperMixSmoothed = 1.0f;

    juce::AudioBuffer<float> buffer (2, 1);
    buffer.clear();
    auto mixer = rig.mixer();

    for (int i = 0; i < 100; ++i)
        mixer.mix (buffer, 1);

    // A factor of 0.99 per step gives 0.99^100 ≈ 0.366.
    EXPECT_NEAR (rig.upperMixSmoothed, 0.366f, 0.0005f);

    // Runs the smoothing to 458 steps in total: 0.99^458 ≈ 0.01002, still at or above 0.01.
    for (int i = 100; i < 458; ++i)
        mixer.mix (buffer, 1);

    EXPECT_GE (rig.upperMixSmoothed, 0.01f);
    // The 459th step gives 0.99^459 ≈ 0.00992, the first value below 0.01.
    mixer.mix (buffer, 1);
    EXPECT_LT (rig.upperMixSmoothed, 0.01f);
}

// With zero samples there is nothing to step, so the smoothed main mix must keep 0.75 even though
// its target is 0.
TEST (LineMixerSmoothing, AnEmptyBlockChangesNothing)
{
    MixerRig rig { 16 };
    setPlain (&rig.mainMixParam, 0.0f);
    rig.mainMixSmoothed = 0.75f;

    juce::AudioBuffer<float> buffer (2, 16);
    buffer.clear();
    rig.mixer().process (buffer, 0);

    EXPECT_EQ (rig.mainMixSmoothed, 0.75f);
    // The magnitude covers all channels over the full 16 samples, so even a write past the zero
    // length would show.
    EXPECT_EQ (buffer.getMagnitude (0, 16), 0.0f);
}
