/*
 * Unit tests for the AutoPan stage, covering its static helpers and a full processing pass. The
 * static helpers are the balance-law targets, the shape-selected LFO value and the per-sample gain
 * ramp. For full passes, PanRig owns the parameters, the four-float gain array and the two-channel
 * buffer that each AutoPan built by stage() works on. Because that gain array lives in the rig,
 * the gains one process call leaves behind are what the next call ramps from. The AutoPanStage
 * fixture gives two independent rigs, so a test can check that driving one leaves the other alone.
 */
#include <gtest/gtest.h>

#include "processor/AutoPan.h"
#include "support/ProcessorTestSupport.h"
#include "support/StageParameters.h"

#include <vector>

namespace
{
    using namespace StageParameters;
    using ProcessorTestSupport::setPlain;
    using ProcessorTestSupport::setSwitch;

    // One targetGains input set with its expected left and right gains; what names the case in
    // failure output.
    struct PanCase
    {
        const char* what;
        bool autoPan;
        float mainPan;
        float shape;
        float depth;
        float phase;
        float left;
        float right;
    };

    class PanTargets : public testing::TestWithParam<PanCase>
    {};

    TEST_P (PanTargets, FollowTheBalanceLaw)
    {
        const auto& c = GetParam();
        // The expected gains fit a balance law: the side the pan leans away from drops, and the
        // other stays at 1. For example, pan 0.25 gives left 1 and right 0.5.
        const auto gains = AutoPan::targetGains (c.autoPan, c.mainPan, c.shape, c.depth, c.phase);

        EXPECT_NEAR (gains.left, c.left, 1.0e-6f) << c.what;
        EXPECT_NEAR (gains.right, c.right, 1.0e-6f) << c.what;
    }

    // With autoPan off, the shape, depth and phase values in these cases must not affect the
    // result; only mainPan sets the gains.
    INSTANTIATE_TEST_SUITE_P (MainPanOnly, PanTargets,
                              testing::Values (PanCase { "centre", false, 0.5f, 0.0f, 1.0f, 0.3f, 1.0f, 1.0f },
                                               PanCase { "full left", false, 0.0f, 0.0f, 1.0f, 0.3f, 1.0f, 0.0f },
                                               PanCase { "full right", false, 1.0f, 0.0f, 1.0f, 0.3f, 0.0f, 1.0f },
                                               PanCase { "quarter", false, 0.25f, 2.0f, 1.0f, 0.9f, 1.0f, 0.5f }));

    // Here the expected pan is the average of mainPan and an LFO term. For example, with mainPan
    // 0.5 and ramp phase 0.4, the pan is (0.5 + 0.4) / 2 = 0.45, giving left 1 and right 0.9. At
    // depth 0 the LFO term sits at 0.5, so mainPan 0 pans to 0.25.
    INSTANTIATE_TEST_SUITE_P (Shapes, PanTargets,
                              testing::Values (PanCase { "no depth halves the main pan", true, 0.0f, 0.0f, 0.0f, 0.7f, 1.0f,
                                                         0.5f },
                                               PanCase { "sine at a quarter", true, 1.0f, 0.0f, 1.0f, 0.25f, 0.0f, 1.0f },
                                               PanCase { "sine at three quarters", true, 0.5f, 0.49f, 1.0f, 0.75f, 1.0f, 0.5f },
                                               PanCase { "sine at the start", true, 0.5f, 0.0f, 1.0f, 0.0f, 1.0f, 1.0f },
                                               PanCase { "square, first half", true, 0.5f, 1.0f, 1.0f, 0.3f, 1.0f, 0.5f },
                                               PanCase { "square at one half", true, 0.5f, 0.5f, 1.0f, 0.5f, 1.0f, 0.5f },
                                               PanCase { "square, second half", true, 0.5f, 1.49f, 1.0f, 0.7f, 0.5f, 1.0f },
                                               PanCase { "ramp from 1.5", true, 0.5f, 1.5f, 1.0f, 0.4f, 1.0f, 0.9f },
                                               PanCase { "ramp, half depth", true, 0.5f, 2.0f, 0.5f, 1.0f, 0.75f, 1.0f },
                                               PanCase { "ramp, negative phase", true, 0.5f, 2.0f, 1.0f, -0.5f, 1.0f, 0.0f }));

    // Shape is rounded with halves going away from zero, so 0.49 selects sine, 0.5 and 1.0 select
    // square, and 1.5 and 2.0 select ramp. The ramp returns the phase unchanged.
    TEST (AutoPanLfo, ShapesRoundHalvesAwayFromZero)
    {
        EXPECT_NEAR (AutoPan::lfoValue (0.0f, 0.25f), 1.0f, 1.0e-6f);
        EXPECT_NEAR (AutoPan::lfoValue (0.49f, 0.75f), 0.0f, 1.0e-6f);
        EXPECT_EQ (AutoPan::lfoValue (0.5f, 0.5f), 0.0f);
        EXPECT_EQ (AutoPan::lfoValue (1.0f, 0.51f), 1.0f);
        EXPECT_EQ (AutoPan::lfoValue (1.5f, 0.37f), 0.37f);
        EXPECT_EQ (AutoPan::lfoValue (2.0f, 0.99f), 0.99f);
    }

    TEST (AutoPanRamp, MultipliesSampleJByTheInterpolatedGain)
    {
        std::vector<float> samples (8, 2.0f);
        // The gain for sample j is start + (end − start) · j / n, so the end gain itself is never
        // reached inside the block. With 8 samples this goes from 0 up to 7/8.
        AutoPan::applyGainRamp (samples.data(), 8, 0.0f, 1.0f);

        for (int j = 0; j < 8; ++j)
            EXPECT_FLOAT_EQ (samples[(size_t) j], 2.0f * (float) j / 8.0f) << "sample " << j;

        std::vector<float> constant { 1.0f, -3.0f, 0.25f };
        AutoPan::applyGainRamp (constant.data(), 3, 1.0f, 1.0f);
        EXPECT_EQ (constant, (std::vector<float> { 1.0f, -3.0f, 0.25f }));

        AutoPan::applyGainRamp (constant.data(), 3, 0.5f, 0.5f);
        EXPECT_EQ (constant, (std::vector<float> { 0.5f, -1.5f, 0.125f }));

        // A zero-length call must leave the data as it was.
        AutoPan::applyGainRamp (constant.data(), 0, 0.0f, 1.0f);
        EXPECT_EQ (constant, (std::vector<float> { 0.5f, -1.5f, 0.125f }));

        AutoPan::applyGainRamp (constant.data(), 3, 0.0f, 0.0f);
        EXPECT_EQ (constant, (std::vector<float> { 0.0f, 0.0f, 0.0f }));
    }

    //==============================================================================
    // One line's panner on its own: the parameters it reads, its gains and its line buffer.
    struct PanRig
    {
        // Builds a fresh AutoPan over this rig's parameters, gain array and buffer. Calling it
        // again after a process call picks up the gains that call left behind.
        AutoPan stage()
        {
            return { { isBypassParam, panEQShapeParam, mainPanParam, panShapeParam, shapeParam }, panGains, lineBuffer };
        }

        // Resizes the buffer to two channels of the given length and sets every sample to 1, so
        // the output samples read directly as the applied gains.
        void fillOnes (int numSamples = 4)
        {
            lineBuffer.setSize (2, numSamples);

            for (int channel = 0; channel < 2; ++channel)
                for (int i = 0; i < numSamples; ++i)
                    lineBuffer.setSample (channel, i, 1.0f);
        }

        float sample (int channel, int i) const { return lineBuffer.getSample (channel, i); }

        BoolParameter isBypassParam = makeSwitch ("is_Bypass");
        BoolParameter panEQShapeParam = makeSwitch ("Pan_EQShape");
        FloatParameter mainPanParam = makeFloat ("Main_Pan", ParameterRanges::mainPan);
        FloatParameter panShapeParam = makeFloat ("Pan_Shape", ParameterRanges::panShape);
        FloatParameter shapeParam = makeFloat ("Shape", ParameterRanges::shape);
        // Starts at all zeros, so the first block ramps up from silence. Index 0 feeds channel 0
        // and index 2 feeds channel 1.
        float panGains[4] = {};
        juce::AudioBuffer<float> lineBuffer;
    };

    class AutoPanStage : public testing::Test
    {
    protected:
        // Both lines start unbypassed, with auto-pan off, centred, and holding a 2×4 buffer of
        // ones.
        void SetUp() override
        {
            for (auto* line : { &upper, &lower })
            {
                setSwitch (&line->isBypassParam, false);
                setSwitch (&line->panEQShapeParam, false);
                setPlain (&line->mainPanParam, 0.5f);
                line->fillOnes();
            }
        }

        PanRig upper, lower;
    };

    TEST_F (AutoPanStage, FirstBlockFadesInFromSilenceThenTheLinePassesUntouched)
    {
        // With centred pan the target is 1 on both sides. Ramping from the zeroed gains over 4
        // samples gives 0, 0.25, 0.5 and 0.75.
        upper.stage().process (4, 0.0f);

        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < 4; ++i)
                EXPECT_FLOAT_EQ (upper.sample (channel, i), 0.25f * (float) i);

        EXPECT_EQ (upper.panGains[0], 1.0f);
        EXPECT_EQ (upper.panGains[2], 1.0f);

        // The buffer is refilled because process scaled it in place.
        upper.fillOnes();
        upper.stage().process (4, 0.0f);

        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ (upper.sample (channel, i), 1.0f);
    }

    // The gains start from left 1, right 0.5. Phase 0.75 with square shape targets pan (0.5 + 1) /
    // 2 = 0.75, which is left 0.5 and right 1, so each channel moves 0.125 per sample.
    TEST_F (AutoPanStage, SquareSwitchesSidesSpreadOverOneBlock)
    {
        auto& l = lower;
        setSwitch (&l.panEQShapeParam, true);
        setPlain (&l.panShapeParam, 1.0f);
        setPlain (&l.shapeParam, 1.0f);

        const float settled[] = { 1.0f, 1.0f, 0.5f, 0.5f };
        std::copy (std::begin (settled), std::end (settled), l.panGains);

        // Only lower's stage is processed, so upper's gain array must keep its zeros.
        l.stage().process (4, 0.75f);

        EXPECT_EQ (l.panGains[0], 0.5f);
        EXPECT_EQ (l.panGains[2], 1.0f);

        for (int i = 0; i < 4; ++i)
        {
            EXPECT_FLOAT_EQ (lower.sample (0, i), 1.0f - 0.125f * (float) i);
            EXPECT_FLOAT_EQ (lower.sample (1, i), 0.5f + 0.125f * (float) i);
        }

        // Line 1 was not touched.
        EXPECT_EQ (upper.panGains[0], 0.0f);
    }

    TEST_F (AutoPanStage, BypassFreezesTheGainsAndAnEmptyBlockStillReachesItsTargets)
    {
        setSwitch (&upper.isBypassParam, true);
        upper.stage().process (4, 0.0f);

        for (int i = 0; i < 4; ++i)
            EXPECT_EQ (upper.sample (0, i), 1.0f);

        for (auto gain : upper.panGains)
            EXPECT_EQ (gain, 0.0f);

        setSwitch (&upper.isBypassParam, false);
        setPlain (&upper.mainPanParam, 0.0f);
        // A zero-length block still has to store the new targets. Pan 0 gives left 1 and right 0.
        upper.fillOnes (0);
        upper.stage().process (0, 0.0f);

        EXPECT_EQ (upper.panGains[0], 1.0f);
        EXPECT_EQ (upper.panGains[1], 1.0f);
        EXPECT_EQ (upper.panGains[2], 0.0f);
        EXPECT_EQ (upper.panGains[3], 0.0f);
    }
}
