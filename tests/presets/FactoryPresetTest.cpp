/*
 * Checks the factory presets from three sides. It covers the nine records a newly built processor
 * holds, the exact values FactoryPresetTable::make returns for several slots, and the sweep bands
 * and EQ shapes the processor starts with.
 */
#include "PresetTestSupport.h"

#include "presets/FactoryPreset.h"
#include "presets/FactoryPresetTable.h"

// Adds nothing to PresetFolderTest. The tests below run under that fixture with their own suite
// name.
class FactoryPresets : public PresetFolderTest
{};

TEST_F (FactoryPresets, TheProcessorHoldsNineRecordsInSlotOrder)
{
    AmbrelAudioProcessor processor;
    ASSERT_EQ (processor.factoryPresets->size(), (size_t) 9);

    for (int slot = 1; slot <= 9; ++slot)
    {
        // Slots count from 1 and the vector from 0, so slot 1 is element 0 and slot 9 is element
        // 8.
        const auto& record = *processor.factoryPresets->at ((size_t) slot - 1);
        // Of the nine slots, only slot 4 is expected to use autogain. Streaming the slot number
        // names the slot that fails.
        EXPECT_EQ (record.isAutogain, slot == 4) << "slot " << slot;
        EXPECT_EQ (record.upperTime, 1.0f);
        EXPECT_EQ (record.lowerTime, 0.5f);
        EXPECT_FALSE (record.upperIsMS || record.lowerIsMS);
        EXPECT_FALSE (record.upperIsBypass || record.lowerIsBypass || record.mainIsBypass);
    }
}

TEST (FactoryPresetTable, HoldsTheExactFloats)
{
    const auto three = FactoryPresetTable::make (3);
    // EXPECT_EQ compares floats exactly, so each literal must be the very float the table stores.
    EXPECT_EQ (three.upperFreqEQShape, 0.0f);
    EXPECT_EQ (three.lowerFreqEQShape, 0.0f);
    EXPECT_EQ (three.upperRate, 1.0f);
    EXPECT_EQ (three.upperFreq, 0.6f);
    EXPECT_EQ (three.lowerFreq, 0.8f);

    // Neighbouring floats are different values.
    const auto one = FactoryPresetTable::make (1);
    EXPECT_EQ (one.lowerDelayWet, 0.65999997f);
    EXPECT_NE (one.lowerDelayWet, 0.66f);
    EXPECT_EQ (one.upperTempo, 0.26669934f);
    EXPECT_TRUE (one.upperPanEQShape && one.lowerPanEQShape);

    const auto four = FactoryPresetTable::make (4);
    EXPECT_EQ (four.upperFreqEQShape, 0.6666667f);
    EXPECT_NE (four.upperFreqEQShape, 0.67f);
    EXPECT_EQ (four.lowerFreqEQShape, 0.33333334f);
    EXPECT_TRUE (four.upperIsTriple && four.lowerIsTriplet);

    const auto five = FactoryPresetTable::make (5);
    EXPECT_EQ (five.upperTempo, 0.000016000322f);
    EXPECT_EQ (five.lowerMainPan, 0.14999999f);

    const auto nine = FactoryPresetTable::make (9);
    EXPECT_TRUE (nine.upperIsTriple);
    EXPECT_FALSE (nine.lowerIsTriplet);
    EXPECT_EQ (nine.mainMix, 0.72f);
    EXPECT_EQ (nine.lowerType, 0.61f);

    for (int slot : { 3, 6, 8 })
    {
        const auto preset = FactoryPresetTable::make (slot);
        // The sum is compared with exactly 0.0f, which checks both frequency EQ shapes in one
        // expectation for each of the three slots.
        EXPECT_EQ (preset.upperFreqEQShape + preset.lowerFreqEQShape, 0.0f);
        EXPECT_FALSE (preset.upperPanEQShape || preset.lowerPanEQShape);
    }
}

TEST_F (FactoryPresets, SlotOneSelectsItsSweepBandsAndLeavesBothEqsOff)
{
    AmbrelAudioProcessor processor;

    // Nothing is loaded after construction, so these values are the state the processor starts in.
    const auto upper = processor.upperSweepBand.load();
    const auto lower = processor.lowerSweepBand.load();
    EXPECT_EQ (upper.low, 500.0f);
    EXPECT_EQ (upper.high, 3000.0f);
    EXPECT_EQ (lower.low, 5000.0f);
    EXPECT_EQ (lower.high, 9000.0f);
    EXPECT_EQ (processor.upperFreqEQShapeParam->get(), 0.0f);
    EXPECT_EQ (processor.lowerFreqEQShapeParam->get(), 0.0f);
}
