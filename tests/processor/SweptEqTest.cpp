#include <gtest/gtest.h>

#include "processor/BiquadLimiterDsp.h"
#include "processor/EqCoefficients.h"
#include "processor/EqSelection.h"
#include "processor/PluginProcessor.h"
#include "support/ProcessorTestSupport.h"

#include <cmath>
#include <vector>

namespace
{
    using Line = AmbrelAudioProcessor::Line;
    using ProcessorTestSupport::setPlain;
    using ProcessorTestSupport::setSwitch;

    constexpr int blockSize = 256;

    // Stands in for the editor's frequency display.
    struct FrequencyWatcher : juce::AudioProcessorParameter::Listener
    {
        void parameterValueChanged (int, float newValue) override { values.push_back (newValue); }
        void parameterGestureChanged (int, bool) override {}

        std::vector<float> values;
    };

    // The stage on its own: a prepared filter rate and line buffers holding a test signal.
    class SweptEqStage : public testing::Test
    {
    protected:
        void SetUp() override
        {
            processor.filterSpec.sampleRate = 48000.0;
            processor.upperBiquad->sampleRate = 48000.0;
            processor.lowerBiquad->sampleRate = 48000.0;

            for (auto which : { Line::upper, Line::lower })
            {
                auto l = processor.line (which);
                setSwitch (l.isBypassParam, false);
                setPlain (l.freqEQShapeParam, 1.0f); // low-pass
                setPlain (l.freqParam, 300.0f);      // band 300-1500 Hz
                setPlain (l.rateParam, 1.0f);
                fillLine (which);
            }

            processor.firstParamFrequency->addListener (&upperWatcher);
            processor.secondParamFrequency->addListener (&lowerWatcher);
        }

        void TearDown() override
        {
            processor.firstParamFrequency->removeListener (&upperWatcher);
            processor.secondParamFrequency->removeListener (&lowerWatcher);
        }

        void fillLine (Line which, int numSamples = blockSize)
        {
            auto& buffer = processor.line (which).lineBuffer;
            buffer.setSize (2, numSamples);

            for (int channel = 0; channel < 2; ++channel)
                for (int i = 0; i < numSamples; ++i)
                    buffer.setSample (channel, i, std::sin (0.3f * (float) i) + 0.5f * (float) channel);

            original.makeCopyOf (buffer);
        }

        bool lineUnchanged (Line which) const
        {
            const auto& buffer = which == Line::upper ? processor.upperLineBuffer : processor.lowerLineBuffer;

            for (int channel = 0; channel < 2; ++channel)
                for (int i = 0; i < buffer.getNumSamples(); ++i)
                    if (buffer.getSample (channel, i) != original.getSample (channel, i))
                        return false;

            return true;
        }

        AmbrelAudioProcessor processor;
        FrequencyWatcher upperWatcher, lowerWatcher;
        juce::AudioBuffer<float> original;
    };

    TEST_F (SweptEqStage, PublishesTheSweptFrequencyOncePerBlock)
    {
        processor.processSweptEq (Line::upper, blockSize, 0.5f);

        ASSERT_EQ (upperWatcher.values.size(), 1u);
        EXPECT_FLOAT_EQ (upperWatcher.values[0], 900.0f);
        EXPECT_NEAR (processor.firstParamFrequency->get(), 900.0f, 0.01f);
        EXPECT_FLOAT_EQ (processor.upperSweepFreq, 900.0f);
        EXPECT_TRUE (lowerWatcher.values.empty());

        // An LFO that is off leaves the frequency at the band's lower end, published every block.
        processor.processSweptEq (Line::upper, blockSize, 0.0f);
        ASSERT_EQ (upperWatcher.values.size(), 2u);
        EXPECT_FLOAT_EQ (upperWatcher.values[1], 300.0f);

        processor.upperSweepBand = SweepBand { 7000.0f, 14000.0f };
        processor.processSweptEq (Line::upper, blockSize, 1.0f);
        EXPECT_FLOAT_EQ (upperWatcher.values.back(), 14000.0f);
    }

    TEST_F (SweptEqStage, ShapeOfOneHalfOrLessAndTheBypassLeaveTheLineAlone)
    {
        setPlain (processor.upperFreqEQShapeParam, 0.5f);
        const auto coefficientsBefore = processor.upperBiquad->coefficients;

        processor.processSweptEq (Line::upper, blockSize, 0.3f);
        EXPECT_TRUE (lineUnchanged (Line::upper));
        EXPECT_TRUE (upperWatcher.values.empty());
        EXPECT_EQ (processor.upperBiquad->coefficients, coefficientsBefore);

        setPlain (processor.upperFreqEQShapeParam, 0.51f);
        setSwitch (processor.upperIsBypassParam, true);
        processor.processSweptEq (Line::upper, blockSize, 0.3f);
        EXPECT_TRUE (lineUnchanged (Line::upper));
        EXPECT_TRUE (upperWatcher.values.empty());

        setSwitch (processor.upperIsBypassParam, false);
        processor.processSweptEq (Line::upper, blockSize, 0.3f);
        EXPECT_FALSE (lineUnchanged (Line::upper));
        EXPECT_EQ (upperWatcher.values.size(), 1u);
    }

    TEST_F (SweptEqStage, EachLineDesignsItsTargetAndGlidesTowardIt)
    {
        for (auto which : { Line::upper, Line::lower })
        {
            auto l = processor.line (which);
            setPlain (l.freqEQShapeParam, 2.0f); // peak
            setPlain (l.rateParam, 6.0f);
            l.sweepBand = SweepBand { 1000.0f, 2000.0f };
        }

        processor.processSweptEq (Line::upper, blockSize, 0.0f);
        processor.processSweptEq (Line::lower, blockSize, 0.0f);

        const auto level = processor.upperRateParam->get();
        const auto upperTarget = EqCoefficients::doublePrecisionTarget (FilterTypeCode::peak, 1000.0f, level, 48000.0);
        const auto lowerTarget = EqCoefficients::singlePrecisionTarget (FilterTypeCode::peak, 1000.0f, level, 48000.0);

        for (size_t i = 0; i < 5; ++i)
        {
            EXPECT_EQ (processor.upperFilterCoefficients[i], upperTarget[i]);
            EXPECT_EQ (processor.lowerFilterCoefficients[i], lowerTarget[i]);
        }

        for (auto which : { Line::upper, Line::lower })
        {
            const auto& filter = *processor.line (which).biquad;
            const auto set = EqCoefficients::filterSet (which == Line::upper ? upperTarget : lowerTarget);

            for (size_t i = 0; i < 6; ++i)
                EXPECT_EQ (filter.coefficients[i], 0.7f * set[i] + 0.3f * processor.initialCoefficients[i]);

            EXPECT_EQ (filter.previousCoefficients, processor.initialCoefficients);
        }
    }

    TEST_F (SweptEqStage, AnEmptyBlockStillPublishesAndGlides)
    {
        fillLine (Line::upper, 0);
        processor.processSweptEq (Line::upper, 0, 0.25f);

        ASSERT_EQ (upperWatcher.values.size(), 1u);
        EXPECT_FLOAT_EQ (upperWatcher.values[0], 600.0f);
        EXPECT_NE (processor.upperBiquad->coefficients, processor.initialCoefficients);
    }

    TEST_F (SweptEqStage, BypassKeepsTheFiltersHistoryForLater)
    {
        processor.processSweptEq (Line::upper, blockSize, 0.5f);
        const auto state = processor.upperBiquad->state;
        const auto coefficients = processor.upperBiquad->coefficients;

        setSwitch (processor.upperIsBypassParam, true);
        fillLine (Line::upper);
        processor.processSweptEq (Line::upper, blockSize, 0.9f);

        EXPECT_EQ (processor.upperBiquad->state, state);
        EXPECT_EQ (processor.upperBiquad->coefficients, coefficients);
    }
}
