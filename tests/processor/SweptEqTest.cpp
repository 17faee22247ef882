/*
 * Tests one line's swept EQ stage on its own. EqRig owns all the state a SweptEq works on and
 * builds a fresh SweptEq for each call. It also snapshots the line's samples so a test can tell
 * whether processing touched them. The fixture sets up two rigs, one per design precision, as
 * unbypassed low-pass EQs over 300-1500 Hz, and attaches a FrequencyWatcher to each one's hidden
 * frequency parameter. The tests check how often the frequency is published, when the line is left
 * alone, how coefficients glide toward the designed target, and that bypass keeps the filter's
 * history.
 */
#include <gtest/gtest.h>

#include "processor/BiquadLimiterDsp.h"
#include "processor/EqCoefficients.h"
#include "processor/EqSelection.h"
#include "processor/SweptEq.h"
#include "support/ProcessorTestSupport.h"
#include "support/StageParameters.h"

#include <cmath>
#include <vector>

namespace
{
    using namespace StageParameters;
    using ProcessorTestSupport::setPlain;
    using ProcessorTestSupport::setSwitch;

    constexpr int blockSize = 256;

    // Stands in for the editor's frequency display.
    struct FrequencyWatcher : juce::AudioProcessorParameter::Listener
    {
        // Records every value the parameter reports, so the size of values counts how many times
        // the frequency was published.
        void parameterValueChanged (int, float newValue) override { values.push_back (newValue); }
        void parameterGestureChanged (int, bool) override {}

        std::vector<float> values;
    };

    // Starting coefficients of every rig's filter; the glide test weighs them by 0.3 against the
    // target's 0.7 and expects them kept as the previous set.
    const std::array<float, 6> initialCoefficients { 1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f };

    // One line's EQ on its own: the parameters it reads, what the listener chose, its filter,
    // its hidden frequency parameter and its line buffer.
    struct EqRig
    {
        explicit EqRig (SweptEq::Design designToUse)
            : design (designToUse)
        {
            biquad.sampleRate = filterRate;
        }

        // Tests read the stage's results back from this rig's members afterwards, so each call's
        // coefficients, sweepFreq and published frequency must land in the rig.
        SweptEq stage()
        {
            return { { isBypassParam, freqEQShapeParam, rateParam },
                     { filterType, sweepBand },
                     { biquad, sweepFreq, filterCoefficients },
                     &paramFrequency,
                     lineBuffer,
                     design };
        }

        // The filter always runs at filterRate, 48 kHz, which is also the rate the glide test
        // designs its expected targets at.
        void process (int numSamples, float eqLfoValue) { stage().process (numSamples, eqLfoValue, filterRate); }

        // As the processor's listener follows the EQ shape.
        void setShape (float plainShape)
        {
            setPlain (&freqEQShapeParam, plainShape);
            // The stage takes the filter type from filterType, not from the shape, so a shape set
            // without this line would keep the previous type.
            filterType = EqSelection::filterTypeForShape (freqEQShapeParam.get());
        }

        void fill (int numSamples = blockSize)
        {
            // Zero samples is allowed; the empty-block test fills with 0.
            lineBuffer.setSize (2, numSamples);

            for (int channel = 0; channel < 2; ++channel)
                for (int i = 0; i < numSamples; ++i)
                    lineBuffer.setSample (channel, i, std::sin (0.3f * (float) i) + 0.5f * (float) channel);

            // The snapshot lineUnchanged compares against, so it must follow the fill.
            original.makeCopyOf (lineBuffer);
        }

        bool lineUnchanged() const
        {
            for (int channel = 0; channel < 2; ++channel)
                for (int i = 0; i < lineBuffer.getNumSamples(); ++i)
                    if (lineBuffer.getSample (channel, i) != original.getSample (channel, i))
                        return false;

            return true;
        }

        static constexpr double filterRate = 48000.0;

        BoolParameter isBypassParam = makeSwitch ("is_Bypass");
        FloatParameter freqEQShapeParam = makeFloat ("Freq_EQShape", ParameterRanges::freqEQShape);
        FloatParameter rateParam = makeFloat ("Rate", ParameterRanges::rate);
        FloatParameter paramFrequency = makeFloat ("paramFrequency", ParameterRanges::paramFrequency);
        std::atomic<std::int32_t> filterType { FilterTypeCode::lowPass };
        // With LFO value v the swept frequency is low + v * (high - low), so v = 0.5 gives 300 +
        // 0.5 * 1200 = 900 Hz.
        AtomicSweepBand sweepBand { 300.0f, 1500.0f };
        BiquadLimiter biquad { initialCoefficients };
        float sweepFreq = 300.0f;
        float filterCoefficients[5] = {};
        juce::AudioBuffer<float> lineBuffer, original;
        SweptEq::Design design;
    };

    // Line 1's and line 2's EQ, each with a low-pass over the band 300-1500 Hz.
    class SweptEqStage : public testing::Test
    {
    protected:
        void SetUp() override
        {
            for (auto* line : { &upper, &lower })
            {
                setSwitch (&line->isBypassParam, false);
                line->setShape (1.0f); // low-pass
                setPlain (&line->rateParam, 1.0f);
                line->fill();
            }

            // Attached after setup, so each watcher sees only what process publishes.
            upper.paramFrequency.addListener (&upperWatcher);
            lower.paramFrequency.addListener (&lowerWatcher);
        }

        void TearDown() override
        {
            // Detached before the members are destroyed; the watchers are declared after the rigs
            // and so are destroyed first.
            upper.paramFrequency.removeListener (&upperWatcher);
            lower.paramFrequency.removeListener (&lowerWatcher);
        }

        EqRig upper { SweptEq::Design::doublePrecision };
        EqRig lower { SweptEq::Design::singlePrecision };
        FrequencyWatcher upperWatcher, lowerWatcher;
    };

    TEST_F (SweptEqStage, PublishesTheSweptFrequencyOncePerBlock)
    {
        upper.process (blockSize, 0.5f);

        ASSERT_EQ (upperWatcher.values.size(), 1u);
        EXPECT_FLOAT_EQ (upperWatcher.values[0], 900.0f);
        EXPECT_NEAR (upper.paramFrequency.get(), 900.0f, 0.01f);
        EXPECT_FLOAT_EQ (upper.sweepFreq, 900.0f);
        EXPECT_TRUE (lowerWatcher.values.empty());

        // An LFO that is off leaves the frequency at the band's lower end, published every block.
        upper.process (blockSize, 0.0f);
        ASSERT_EQ (upperWatcher.values.size(), 2u);
        EXPECT_FLOAT_EQ (upperWatcher.values[1], 300.0f);

        upper.sweepBand = SweepBand { 7000.0f, 14000.0f };
        upper.process (blockSize, 1.0f);
        EXPECT_FLOAT_EQ (upperWatcher.values.back(), 14000.0f);
    }

    TEST_F (SweptEqStage, ShapeOfOneHalfOrLessAndTheBypassLeaveTheLineAlone)
    {
        // 0.5 still counts as no EQ; 0.51 is just enough to switch it on, which leaves the bypass
        // as the only thing holding the line.
        upper.setShape (0.5f);
        const auto coefficientsBefore = upper.biquad.coefficients;

        upper.process (blockSize, 0.3f);
        EXPECT_TRUE (upper.lineUnchanged());
        EXPECT_TRUE (upperWatcher.values.empty());
        EXPECT_EQ (upper.biquad.coefficients, coefficientsBefore);

        upper.setShape (0.51f);
        setSwitch (&upper.isBypassParam, true);
        upper.process (blockSize, 0.3f);
        EXPECT_TRUE (upper.lineUnchanged());
        EXPECT_TRUE (upperWatcher.values.empty());

        setSwitch (&upper.isBypassParam, false);
        upper.process (blockSize, 0.3f);
        EXPECT_FALSE (upper.lineUnchanged());
        EXPECT_EQ (upperWatcher.values.size(), 1u);
    }

    TEST_F (SweptEqStage, EachLineDesignsItsTargetAndGlidesTowardIt)
    {
        for (auto* l : { &upper, &lower })
        {
            l->setShape (2.0f); // peak
            // The rate parameter is read as the filter's level.
            setPlain (&l->rateParam, 6.0f);
            l->sweepBand = SweepBand { 1000.0f, 2000.0f };
        }

        upper.process (blockSize, 0.0f);
        lower.process (blockSize, 0.0f);

        const auto level = upper.rateParam.get();
        // LFO 0 puts the frequency at the band's low end, 1000 Hz.
        const auto upperTarget = EqCoefficients::doublePrecisionTarget (FilterTypeCode::peak, 1000.0f, level, 48000.0);
        const auto lowerTarget = EqCoefficients::singlePrecisionTarget (FilterTypeCode::peak, 1000.0f, level, 48000.0);

        for (size_t i = 0; i < 5; ++i)
        {
            EXPECT_EQ (upper.filterCoefficients[i], upperTarget[i]);
            EXPECT_EQ (lower.filterCoefficients[i], lowerTarget[i]);
        }

        for (const auto* l : { &upper, &lower })
        {
            const auto& filter = l->biquad;
            const auto set = EqCoefficients::filterSet (l == &upper ? upperTarget : lowerTarget);

            for (size_t i = 0; i < 6; ++i)
                EXPECT_EQ (filter.coefficients[i], 0.7f * set[i] + 0.3f * initialCoefficients[i]);

            EXPECT_EQ (filter.previousCoefficients, initialCoefficients);
        }
    }

    TEST_F (SweptEqStage, AnEmptyBlockStillPublishesAndGlides)
    {
        upper.fill (0);
        // 300 + 0.25 * 1200 = 600 Hz; a zero-length block still publishes and glides.
        upper.process (0, 0.25f);

        ASSERT_EQ (upperWatcher.values.size(), 1u);
        EXPECT_FLOAT_EQ (upperWatcher.values[0], 600.0f);
        EXPECT_NE (upper.biquad.coefficients, initialCoefficients);
    }

    TEST_F (SweptEqStage, BypassKeepsTheFiltersHistoryForLater)
    {
        upper.process (blockSize, 0.5f);
        const auto state = upper.biquad.state;
        const auto coefficients = upper.biquad.coefficients;

        setSwitch (&upper.isBypassParam, true);
        upper.fill();
        // A bypassed block with a new LFO value and fresh input must change neither the filter's
        // state nor its coefficients.
        upper.process (blockSize, 0.9f);

        EXPECT_EQ (upper.biquad.state, state);
        EXPECT_EQ (upper.biquad.coefficients, coefficients);
    }
}
