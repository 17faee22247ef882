/*
 * Covers how parameter changes reach the processor's per-line filter type and sweep band, and the
 * pure mapping functions in EqSelection behind them. Notifications go through each parameter's
 * listener call; values stored without notifying must leave everything unchanged. When a frequency
 * notification arrives, the processor reads the parameter's current value rather than the value
 * passed in. Other tests pin the host indices that trigger the updates, the preset slot switches,
 * which are mutually exclusive above one half, and the atomic band type that must never be seen
 * half-written across threads.
 */
#include <gtest/gtest.h>

#include "processor/EqSelection.h"
#include "processor/PluginProcessor.h"

#include <atomic>
#include <optional>
#include <thread>

namespace
{
    using Line = AmbrelAudioProcessor::Line;

    // Casting to the base class reaches setValue and getValue, which work in the normalised 0 to 1
    // range.
    juce::AudioProcessorParameter& asParameter (juce::RangedAudioParameter* parameter)
    {
        return static_cast<juce::AudioProcessorParameter&> (*parameter);
    }

    // Stores a value the way the saved-state restore does: no listener hears of it.
    void setSilently (juce::RangedAudioParameter* parameter, float normalised)
    {
        asParameter (parameter).setValue (normalised);
    }

    // Stores the value first, so a listener that reads the parameter sees the new value; then it
    // calls the listeners with the same value.
    void setAndNotify (juce::RangedAudioParameter* parameter, float normalised)
    {
        setSilently (parameter, normalised);
        asParameter (parameter).sendValueChangedMessageToListeners (normalised);
    }

    // Exact float comparison is used because every band checked here is copied from a table
    // constant, not computed.
    bool sameBand (SweepBand a, SweepBand b)
    {
        return a.low == b.low && a.high == b.high;
    }

    //==============================================================================
    TEST (EqSelection, ShapeRoundsHalvesAwayFromZeroIntoAFilterType)
    {
        // Rounding picks a row: 0.49 rounds to 0 and 0.5 rounds to 1, so the boundary falls there.
        // Shapes 0 and 3 both give high-pass, so the wrap at 2.5 is checked too.
        const std::pair<float, std::int32_t> cases[] = { { 0.0f, FilterTypeCode::highPass }, { 0.49f, FilterTypeCode::highPass },
                                                         { 0.5f, FilterTypeCode::lowPass },  { 1.0f, FilterTypeCode::lowPass },
                                                         { 1.49f, FilterTypeCode::lowPass }, { 1.5f, FilterTypeCode::peak },
                                                         { 2.49f, FilterTypeCode::peak },    { 2.5f, FilterTypeCode::highPass },
                                                         { 3.0f, FilterTypeCode::highPass } };

        for (const auto& [shape, type] : cases)
            EXPECT_EQ (EqSelection::filterTypeForShape (shape), type) << "shape " << shape;
    }

    struct BandCase
    {
        float normalised;
        int index;
        std::optional<SweepBand> band;
    };

    TEST (EqSelection, FrequencySelectorPicksARowOfTheBandTable)
    {
        // Boundary pairs pin where each row starts: 0.1 is still row 0 while 0.17 is row 1, 0.5
        // already reaches row 3, and 0.84 already reaches row 5. Row 5 has no band, and only
        // exactly 1.0 reaches row 6, the full range.
        const BandCase cases[] = {
            { 0.0f, 0, SweepBand { 300.0f, 1500.0f } },
            { 0.1f, 0, SweepBand { 300.0f, 1500.0f } },
            { 0.17f, 1, SweepBand { 500.0f, 3000.0f } },
            { 0.2f, 1, SweepBand { 500.0f, 3000.0f } },
            { 0.4f, 2, SweepBand { 1800.0f, 4500.0f } },
            { 0.5f, 3, SweepBand { 5000.0f, 9000.0f } },
            { 0.6f, 3, SweepBand { 5000.0f, 9000.0f } },
            { 0.8f, 4, SweepBand { 7000.0f, 14000.0f } },
            { 0.84f, 5, std::nullopt },
            { 0.9f, 5, std::nullopt },
            { 0.99f, 5, std::nullopt },
            { 1.0f, 6, SweepBand { 400.0f, 14000.0f } },
        };

        for (const auto& c : cases)
        {
            // The index is checked separately from the band, so the row with no band is still
            // shown to be selected.
            const auto index = EqSelection::sweepBandIndex (c.normalised);
            EXPECT_EQ (index, c.index) << "normalised " << c.normalised;

            const auto band = EqSelection::sweepBandForIndex (index);
            // ASSERT stops the test before a missing band is dereferenced below.
            ASSERT_EQ (band.has_value(), c.band.has_value()) << "normalised " << c.normalised;

            if (band)
            {
                EXPECT_TRUE (sameBand (*band, *c.band)) << "normalised " << c.normalised;
            }
        }

        // Indices outside rows 0 to 6 give no band, at either end.
        EXPECT_FALSE (EqSelection::sweepBandForIndex (7).has_value());
        EXPECT_FALSE (EqSelection::sweepBandForIndex (-1).has_value());
    }

    //==============================================================================
    class ParameterListener : public testing::Test
    {
    protected:
        AmbrelAudioProcessor processor;
    };

    // Construction has already run the start-up recall, so the stored type and band must match
    // what the parameters hold now.
    TEST_F (ParameterListener, StartUpRecallSetsTypesAndBandsFromThePreset)
    {
        for (auto which : { Line::upper, Line::lower })
        {
            auto l = processor.line (which);
            // The expected band is derived from the parameter's normalised value through the same
            // two functions the listener path uses.
            const auto expectedBand =
                EqSelection::sweepBandForIndex (EqSelection::sweepBandIndex (asParameter (l.freqParam).getValue()));

            // When the held value selects row 5, no band is expected, so the stored band is not
            // checked.
            if (expectedBand)
            {
                EXPECT_TRUE (sameBand (l.sweepBand.load(), *expectedBand));
            }

            EXPECT_EQ (l.filterType.load(), EqSelection::filterTypeForShape (l.freqEQShapeParam->get()));
        }
    }

    TEST_F (ParameterListener, ShapeNotificationsSelectTheLinesFilterType)
    {
        const std::pair<float, std::int32_t> cases[] = { { 0.0f, FilterTypeCode::highPass },
                                                         { 1.0f, FilterTypeCode::lowPass },
                                                         { 2.0f, FilterTypeCode::peak },
                                                         { 3.0f, FilterTypeCode::highPass } };

        for (auto which : { Line::upper, Line::lower })
        {
            auto l = processor.line (which);
            auto other = processor.line (which == Line::upper ? Line::lower : Line::upper);
            // A sentinel outside the filter type codes, so any write that reaches the wrong line
            // shows up.
            other.filterType = 99;

            for (const auto& [shape, type] : cases)
            {
                // The shape is given in plain units 0 to 3 and converted to the normalised value
                // the host would send.
                setAndNotify (l.freqEQShapeParam, l.freqEQShapeParam->convertTo0to1 (shape));
                EXPECT_EQ (l.filterType.load(), type) << "shape " << shape;
            }

            EXPECT_EQ (other.filterType.load(), 99);
            // Clears the sentinel before the next iteration, where this line becomes the one being
            // changed.
            other.filterType = 0;
        }

        EXPECT_EQ (processor.upperFreqEQShapeParam->getParameterIndex(), 6);
        EXPECT_EQ (processor.lowerFreqEQShapeParam->getParameterIndex(), 25);
    }

    TEST_F (ParameterListener, FrequencyNotificationsSelectTheBandFromTheValueHeld)
    {
        EXPECT_EQ (processor.upperFreqParam->getParameterIndex(), 7);
        EXPECT_EQ (processor.lowerFreqParam->getParameterIndex(), 26);

        for (auto which : { Line::upper, Line::lower })
        {
            auto l = processor.line (which);

            setAndNotify (l.freqParam, 0.4f);
            // Normalised 0.4 selects row 2.
            EXPECT_TRUE (sameBand (l.sweepBand.load(), { 1800.0f, 4500.0f }));

            // Row 5 has no band: the previous one stays.
            setAndNotify (l.freqParam, 0.9f);
            EXPECT_TRUE (sameBand (l.sweepBand.load(), { 1800.0f, 4500.0f }));

            // The notified value is not what counts; the parameter's own value is.
            setSilently (l.freqParam, 0.8f);
            asParameter (l.freqParam).sendValueChangedMessageToListeners (0.0f);
            EXPECT_TRUE (sameBand (l.sweepBand.load(), { 7000.0f, 14000.0f }));

            setAndNotify (l.freqParam, 1.0f);
            EXPECT_TRUE (sameBand (l.sweepBand.load(), { 400.0f, 14000.0f }));
        }
    }

    TEST_F (ParameterListener, ValuesSetWithoutNotificationChangeNothing)
    {
        // Sets a known starting point: row 0, and a shape of 1/3, which is plain shape 1, so
        // low-pass.
        setAndNotify (processor.upperFreqParam, 0.0f);
        setAndNotify (processor.upperFreqEQShapeParam, 1.0f / 3.0f);

        // 0.6 would select row 3 and 2/3 would select peak, if a listener heard of these values.
        setSilently (processor.upperFreqParam, 0.6f);
        setSilently (processor.upperFreqEQShapeParam, 2.0f / 3.0f);

        EXPECT_TRUE (sameBand (processor.upperSweepBand.load(), { 300.0f, 1500.0f }));
        EXPECT_EQ (processor.upperFilterType.load(), FilterTypeCode::lowPass);
    }

    TEST_F (ParameterListener, OtherIndicesChangeNothing)
    {
        // Starting values that the 1.0 settings below would not select, so any reaction shows up.
        processor.upperFilterType = 6;
        processor.lowerFilterType = 0;
        processor.upperSweepBand = SweepBand { 5000.0f, 9000.0f };
        processor.lowerSweepBand = SweepBand { 500.0f, 3000.0f };

        // Every other parameter holds a value that would select something else.
        for (auto* parameter : processor.getParameters())
            if (parameter->getParameterIndex() < 41)
                parameter->setValue (1.0f);

        // Runs past both ends of the host list, 50 parameters, so out-of-range indices are
        // exercised too.
        for (int index = -1; index < 60; ++index)
        {
            // Skips the four EQ indices, whose reactions the tests above expect, and the nine slot
            // switches at 41 to 49.
            if (index == 6 || index == 7 || index == 25 || index == 26 || (index >= 41 && index <= 49))
                continue;

            processor.parameterValueChanged (index, 1.0f);
        }

        EXPECT_EQ (processor.upperFilterType.load(), 6);
        EXPECT_EQ (processor.lowerFilterType.load(), 0);
        EXPECT_TRUE (sameBand (processor.upperSweepBand.load(), { 5000.0f, 9000.0f }));
        EXPECT_TRUE (sameBand (processor.lowerSweepBand.load(), { 500.0f, 3000.0f }));
    }

    TEST_F (ParameterListener, SlotSwitchesReactOnlyAboveOneHalf)
    {
        // The switches are the nine host parameters after the 41 audio parameters.
        auto& switches = *processor.presetSwitches;
        ASSERT_EQ (switches.size(), 9u);

        const auto allOn = [&]
        {
            for (auto* presetSwitch : switches)
                asParameter (presetSwitch).setValue (1.0f);
        };

        const auto countOn = [&]
        {
            int on = 0;

            for (auto* presetSwitch : switches)
                on += asParameter (presetSwitch).getValue() >= 0.5f ? 1 : 0;

            return on;
        };

        // Exactly 0.5 counts as off, so nothing changes at the boundary.
        for (auto value : { 0.0f, 0.2f, 0.5f })
        {
            allOn();
            processor.parameterValueChanged (43, value);
            EXPECT_EQ (countOn(), 9) << "value " << value;
        }

        for (auto value : { 0.51f, 1.0f })
        {
            allOn();
            // A value above one half turns the notified slot on and every other slot off, even
            // with all nine on beforehand.
            processor.parameterValueChanged (43, value);

            // Index 43 is slot 3, kept at switch position 9 - 3.
            EXPECT_EQ (countOn(), 1) << "value " << value;
            EXPECT_GE (asParameter (switches[6]).getValue(), 0.5f) << "value " << value;
        }
    }

    //==============================================================================
    TEST (AtomicSweepBand, ReadersNeverSeeHalfOfAnotherBand)
    {
        // Starts on one of the two bands the writer alternates between.
        AtomicSweepBand band { 300.0f, 1500.0f };
        std::atomic<bool> stop { false };

        std::thread writer (
            [&]
            {
                // Stores the two bands in turn until the reader has finished.
                for (int i = 0; ! stop.load(); ++i)
                    band.store ((i & 1) != 0 ? SweepBand { 7000.0f, 14000.0f } : SweepBand { 300.0f, 1500.0f });
            });

        int torn = 0;

        for (int i = 0; i < 200000; ++i)
        {
            const auto seen = band.load();
            // A load counts as consistent only when both edges belong to the same band; a low edge
            // from one band with a high edge from the other counts as torn.
            const auto consistent =
                (seen.low == 300.0f && seen.high == 1500.0f) || (seen.low == 7000.0f && seen.high == 14000.0f);
            torn += consistent ? 0 : 1;
        }

        // The writer is stopped and joined before checking, so the thread does not outlive the
        // band it writes.
        stop = true;
        writer.join();

        EXPECT_EQ (torn, 0);
    }
}
