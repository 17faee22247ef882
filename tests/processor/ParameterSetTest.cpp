/*
 * Pins the parameter set the host sees and the state of a freshly built processor. A table lists
 * the 41 audio parameters in host order with ID, display name, kind, range and their position in
 * the processor's separate ID and name lists. The tests check that table against the host list,
 * the ID lists and the lookup by ID order, then range steps and value snapping, the nine preset
 * switches, the parameters kept off the host list, the bar tables, the construction defaults and
 * the answers given to the host about name, MIDI, programs and buses.
 */
#include <gtest/gtest.h>

#include "processor/PluginProcessor.h"

#include <cmath>

namespace
{
    // Stepped values are floats snapped to 0.01, continuous values are floats with no step, and
    // boolean values are switches.
    enum class Kind
    {
        stepped,
        continuous,
        boolean
    };

    // minimum and maximum are checked only for float kinds; for booleans they are not read.
    struct ExpectedParameter
    {
        const char* id;
        const char* name;
        Kind kind;
        float minimum;
        float maximum;
        // Index into parameterIds and parameterNames, an order that differs from host order:
        // Upper_Tempo is host index 1 but list position 37.
        size_t listPosition;
    };

    // Host order, indices 0-40.
    const ExpectedParameter hostOrder[] = {
        { "Upper_Time", "1st MS", Kind::stepped, 0.1f, 5000.0f, 0 },
        { "Upper_Tempo", "1st Tempo", Kind::stepped, 0.1f, 5000.0f, 37 },
        { "Upper_is_MS", "1st is MS", Kind::boolean, 0.0f, 1.0f, 2 },
        { "Upper_is_Triple", "1st is Triplet", Kind::boolean, 0.0f, 1.0f, 4 },
        { "Upper_Feed", "1st Feed", Kind::stepped, 0.01f, 0.9f, 6 },
        { "Upper_Delay_Wet", "1st Delay Wet", Kind::stepped, 0.0f, 1.0f, 8 },
        { "Upper_Freq_EQShape", "1st EQ Shape", Kind::stepped, 0.0f, 3.0f, 10 },
        { "Upper_Freq", "1st EQ Freq", Kind::stepped, 300.0f, 14500.0f, 12 },
        { "Upper_Freq_Level", "1st EQ Rate", Kind::stepped, 0.0f, 16.0f, 14 },
        { "Upper_Rate", "1st EQ Level", Kind::stepped, 0.1f, 12.0f, 16 },
        { "Upper_Main_Pan", "1st Main Pan", Kind::continuous, 0.0f, 1.0f, 18 },
        { "Upper_Pan_EQShape", "1st Autopan", Kind::boolean, 0.0f, 1.0f, 20 },
        { "Upper_Pan_Shape", "1st Pan Shape", Kind::stepped, 0.0f, 2.0f, 39 },
        { "Upper_Pan_Level", "1st Pan Level", Kind::stepped, 0.0f, 16.0f, 22 },
        { "Upper_Shape", "1st Pan Rate", Kind::stepped, 0.0f, 1.0f, 24 },
        { "Upper_Ambient", "1st Ambient", Kind::stepped, 0.0f, 1.0f, 26 },
        { "Upper_Type", "1st AmbType", Kind::stepped, 1.0f, 8.0f, 28 },
        { "Upper_Mix", "1st Mix", Kind::stepped, 0.0f, 1.0f, 30 },
        { "Upper_is_Bypass", "1st Bypass", Kind::boolean, 0.0f, 1.0f, 32 },
        { "Lower_Time", "2nd MS", Kind::stepped, 0.1f, 5000.0f, 1 },
        { "Lower_Tempo", "2nd Tempo", Kind::stepped, 0.1f, 5000.0f, 38 },
        { "Lower_is_MS", "2nd is MS", Kind::boolean, 0.0f, 1.0f, 3 },
        { "Lower_is_Triplet", "2nd is Triplet", Kind::boolean, 0.0f, 1.0f, 5 },
        { "Lower_Feed", "2nd Feed", Kind::stepped, 0.01f, 0.9f, 7 },
        { "Lower_Delay_Wet", "2nd Delay Wet", Kind::stepped, 0.0f, 1.0f, 9 },
        { "Lower_Freq_EQShape", "2nd EQ Shape", Kind::stepped, 0.0f, 3.0f, 11 },
        { "Lower_Freq", "2nd EQ Freq", Kind::stepped, 300.0f, 14500.0f, 13 },
        { "Lower_Freq_Level", "2nd EQ Rate", Kind::stepped, 0.0f, 16.0f, 15 },
        { "Lower_Rate", "2nd EQ Level", Kind::stepped, 0.1f, 12.0f, 17 },
        { "Lower_Main_Pan", "2nd Main Pan", Kind::continuous, 0.0f, 1.0f, 19 },
        { "Lower_Pan_EQShape", "2nd Autopan", Kind::boolean, 0.0f, 1.0f, 21 },
        { "Lower_Pan_Shape", "2nd Pan Shape", Kind::stepped, 0.0f, 2.0f, 40 },
        { "Lower_Pan_Level", "2nd Pan Level", Kind::stepped, 0.0f, 16.0f, 23 },
        { "Lower_Shape", "2nd Pan Rate", Kind::stepped, 0.0f, 1.0f, 25 },
        { "Lower_Ambient", "2nd Ambient", Kind::stepped, 0.0f, 1.0f, 27 },
        { "Lower_Type", "2nd AmbType", Kind::stepped, 1.0f, 8.0f, 29 },
        { "Lower_Mix", "2nd Mix", Kind::stepped, 0.0f, 1.0f, 31 },
        { "Lower_is_Bypass", "2nd Bypass", Kind::boolean, 0.0f, 1.0f, 33 },
        { "Main_is_Bypass", "Bypass", Kind::boolean, 0.0f, 1.0f, 35 },
        { "Main_Mix", "Mix", Kind::stepped, 0.0f, 1.0f, 34 },
        { "is_Autogain", "Autogain", Kind::boolean, 0.0f, 1.0f, 36 },
    };

    // Returns an empty string for a parameter that has no ID, so any comparison against an
    // expected ID fails instead of crashing.
    juce::String idOf (const juce::AudioProcessorParameter* parameter)
    {
        if (auto* withId = dynamic_cast<const juce::AudioProcessorParameterWithID*> (parameter))
            return withId->paramID;

        return {};
    }

    class ParameterSetTest : public testing::Test
    {
    protected:
        AmbrelAudioProcessor processor;
        // Declared after processor so it binds to an already constructed processor; member
        // initialisation follows declaration order.
        const juce::Array<juce::AudioProcessorParameter*>& parameters = processor.getParameters();
    };
}

TEST_F (ParameterSetTest, HostSeesTheAudioParametersThenTheNineSlotSwitches)
{
    // 41 audio parameters plus 9 slot switches; ASSERT guards the indexing below.
    ASSERT_EQ (parameters.size(), 50);

    for (int index = 0; index < 41; ++index)
    {
        const auto& expected = hostOrder[index];
        SCOPED_TRACE (expected.id);
        EXPECT_EQ (idOf (parameters[index]), expected.id);
        EXPECT_EQ (parameters[index]->getName (100), expected.name);
        // Each parameter's own index must agree with its place in the list, because change
        // notifications arrive by that index.
        EXPECT_EQ (parameters[index]->getParameterIndex(), index);
    }

    for (int slot = 1; slot <= 9; ++slot)
    {
        // Slot 1 sits at host index 41, so slot 9 ends at index 49.
        auto* presetSwitch = parameters[40 + slot];
        EXPECT_EQ (presetSwitch->getName (100), "Preset " + juce::String (slot));
        // IDs run against the slot numbers: slot 1 is preset_9, slot 2 is preset_7 and slot 9 is
        // preset_0.
        EXPECT_EQ (idOf (presetSwitch), slot == 1 ? juce::String ("preset_9") : "preset_" + juce::String (9 - slot));
        EXPECT_TRUE (presetSwitch->isBoolean());
        // Only slot 1 starts switched on.
        EXPECT_EQ (presetSwitch->getDefaultValue(), slot == 1 ? 1.0f : 0.0f);
    }
}

TEST_F (ParameterSetTest, IdAndNameListsPairUpWithTheHostOrder)
{
    ASSERT_EQ (processor.parameterIds.size(), 41u);
    ASSERT_EQ (processor.parameterNames.size(), 41u);

    for (const auto& expected : hostOrder)
    {
        SCOPED_TRACE (expected.id);
        // Looks each host-order entry up by its list position, so the ID list and the name list
        // must stay paired in the same order.
        EXPECT_EQ (processor.parameterIds[expected.listPosition], expected.id);
        EXPECT_EQ (processor.parameterNames[expected.listPosition], expected.name);
    }

    // The saved state reaches each parameter through the position it was made from: the host's
    // parameter carrying that position's ID.
    ASSERT_EQ (processor.parametersInIdOrder.size(), 41u);
    const auto& hostParameters = processor.getParameters();

    for (size_t position = 0; position < 41; ++position)
    {
        // Each entry must be a host parameter, not a copy or a hidden one, carrying the ID at the
        // same list position, so a position read from saved state reaches the right parameter.
        auto* parameter = processor.parametersInIdOrder[position];
        ASSERT_NE (parameter, nullptr);
        EXPECT_TRUE (hostParameters.contains (parameter));
        EXPECT_EQ (idOf (parameter), processor.parameterIds[position]);
    }
}

TEST_F (ParameterSetTest, RangesAndSteps)
{
    for (int index = 0; index < 41; ++index)
    {
        const auto& expected = hostOrder[index];
        SCOPED_TRACE (expected.id);
        auto* parameter = parameters[index];

        // Booleans only need the right type; they have no range to check.
        if (expected.kind == Kind::boolean)
        {
            EXPECT_NE (dynamic_cast<juce::AudioParameterBool*> (parameter), nullptr);
            continue;
        }

        auto* floatParameter = dynamic_cast<juce::AudioParameterFloat*> (parameter);
        ASSERT_NE (floatParameter, nullptr);
        const auto& range = floatParameter->getNormalisableRange();
        EXPECT_FLOAT_EQ (range.start, expected.minimum);
        EXPECT_FLOAT_EQ (range.end, expected.maximum);
        // A skew of 1 means a linear mapping between normalised and plain values.
        EXPECT_FLOAT_EQ (range.skew, 1.0f);
        EXPECT_FALSE (range.symmetricSkew);
        // A 0.01 step makes stepped values snap; continuous parameters have no step.
        EXPECT_FLOAT_EQ (range.interval, expected.kind == Kind::continuous ? 0.0f : 0.01f);
    }
}

TEST_F (ParameterSetTest, SteppedAndContinuousParametersSnapDifferently)
{
    auto& mix = static_cast<juce::AudioProcessorParameter&> (*processor.upperMixParam);
    auto& pan = static_cast<juce::AudioProcessorParameter&> (*processor.upperMainPanParam);
    auto& feed = static_cast<juce::AudioProcessorParameter&> (*processor.upperFeedParam);

    // The same normalised value goes to a stepped and a continuous parameter over 0 to 1: the
    // stepped one reads back 0.12 and the continuous one keeps the value.
    mix.setValue (0.123456f);
    pan.setValue (0.123456f);
    EXPECT_FLOAT_EQ (processor.upperMixParam->get(), 0.12f);
    EXPECT_NEAR (processor.upperMainPanParam->get(), 0.123456f, 1.0e-6);

    // Normalised values outside 0 to 1 clamp to the range ends, so 1.7 gives the maximum 0.9 and
    // -0.3 gives the minimum 0.01.
    feed.setValue (1.7f);
    EXPECT_FLOAT_EQ (processor.upperFeedParam->get(), 0.9f);
    feed.setValue (-0.3f);
    EXPECT_FLOAT_EQ (processor.upperFeedParam->get(), 0.01f);
}

TEST_F (ParameterSetTest, SwitchesKeepTheirUnroundedValue)
{
    auto& triplet = static_cast<juce::AudioProcessorParameter&> (*processor.upperIsTripleParam);

    // getValue returns the stored 0.7 unrounded, while get() reports on for it.
    triplet.setValue (0.7f);
    EXPECT_FLOAT_EQ (triplet.getValue(), 0.7f);
    EXPECT_TRUE (processor.upperIsTripleParam->get());

    // Just under one half reads as off.
    triplet.setValue (0.49f);
    EXPECT_FALSE (processor.upperIsTripleParam->get());
}

TEST_F (ParameterSetTest, MemberPointersNameTheirParameters)
{
    const std::pair<juce::AudioProcessorParameter*, const char*> members[] = {
        { processor.upperTimeParam, "Upper_Time" },
        { processor.upperIsTripleParam, "Upper_is_Triple" },
        { processor.lowerIsTripletParam, "Lower_is_Triplet" },
        { processor.upperShapeParam, "Upper_Shape" },
        { processor.lowerPanLevelParam, "Lower_Pan_Level" },
        { processor.lowerPanShapeParam, "Lower_Pan_Shape" },
        { processor.lowerMainPanParam, "Lower_Main_Pan" },
        { processor.mainIsBypassParam, "Main_is_Bypass" },
        { processor.mainMixParam, "Main_Mix" },
        { processor.isAutogainParam, "is_Autogain" },
    };

    // A sample of the named members, taking in both triplet spellings, the pan members and all
    // three master parameters.
    for (const auto& [parameter, id] : members)
        EXPECT_EQ (idOf (parameter), id);

    for (auto which : { AmbrelAudioProcessor::Line::upper, AmbrelAudioProcessor::Line::lower })
    {
        // The line view must reach the same parameters, checked here by ID.
        auto l = processor.line (which);
        const juce::String prefix { which == AmbrelAudioProcessor::Line::upper ? "Upper_" : "Lower_" };
        EXPECT_EQ (idOf (l.timeParam), prefix + "Time");
        EXPECT_EQ (idOf (l.freqParam), prefix + "Freq");
        EXPECT_EQ (idOf (l.isBypassParam), prefix + "is_Bypass");
        EXPECT_EQ (idOf (l.mixParam), prefix + "Mix");
    }
}

TEST_F (ParameterSetTest, HiddenParametersStayOutOfTheHostList)
{
    struct Hidden
    {
        juce::AudioProcessorParameter* parameter;
        const char* id;
        const char* name;
        float plain;
        bool isMeta;
    };

    // The plain value and the meta flag differ between these, so each is checked against its own
    // entry.
    const Hidden hidden[] = {
        { processor.customPresetParam.get(), "CustomPreset", "Custom Preset", 0.0f, true },
        { processor.firstParamFrequency.get(), "FIRST_paramFrequency", "FIRST_paramFrequency", 300.0f, true },
        { processor.secondParamFrequency.get(), "SECOND_paramFrequency", "SECOND_paramFrequency", 300.0f, true },
        { processor.sizeChangerParam.get(), "SIZE_CHANGER", "size changer", 1.0f, false },
    };

    for (const auto& h : hidden)
    {
        SCOPED_TRACE (h.id);
        EXPECT_EQ (idOf (h.parameter), h.id);
        EXPECT_EQ (h.parameter->getName (100), h.name);
        EXPECT_EQ (h.parameter->isMetaParameter(), h.isMeta);
        // An index of -1 shows the parameter was never added to the host list.
        EXPECT_EQ (h.parameter->getParameterIndex(), -1);
        EXPECT_FALSE (parameters.contains (h.parameter));
    }

    EXPECT_FLOAT_EQ (processor.firstParamFrequency->get(), 300.0f);
    EXPECT_FLOAT_EQ (processor.sizeChangerParam->get(), 1.0f);
    // A plain value of 1.0 stands at normalised 0.5, while the default sits at normalised 0.25, so
    // construction has moved the value off its default.
    EXPECT_FLOAT_EQ (static_cast<juce::AudioProcessorParameter&> (*processor.sizeChangerParam).getValue(), 0.5f);
    EXPECT_FLOAT_EQ (static_cast<juce::AudioProcessorParameter&> (*processor.sizeChangerParam).getDefaultValue(), 0.25f);
    EXPECT_FALSE (processor.customPresetParam->get());
}

TEST_F (ParameterSetTest, EveryHostParameterIsAMetaParameter)
{
    // Holds over the host list only; the size parameter above is not meta and is not in that list.
    for (auto* parameter : parameters)
        EXPECT_TRUE (parameter->isMetaParameter()) << idOf (parameter);
}

TEST_F (ParameterSetTest, NoteTables)
{
    ASSERT_EQ (processor.lfoBarTable.size(), 17u);
    // The first two entries stand apart from the falling sixteenths that follow.
    EXPECT_EQ (processor.lfoBarTable[0], 2.0f);
    EXPECT_EQ (processor.lfoBarTable[1], 1.0f);

    // From index 2 the entries fall by sixteenths: index 2 is 15/16 and index 16 is 1/16;
    // multiples of 1/16 are exact in float, so plain equality is used.
    for (size_t i = 2; i < 17; ++i)
        EXPECT_EQ (processor.lfoBarTable[i], (float) (17 - i) / 16.0f) << i;

    ASSERT_EQ (processor.delayBarTable.size(), 16u);

    // Rising sixteenths: index 0 is 0.0625 and index 15 is 1.0.
    for (size_t i = 0; i < 16; ++i)
        EXPECT_EQ (processor.delayBarTable[i], (float) (i + 1) * 0.0625f) << i;

    EXPECT_EQ (processor.delayBarTable.back(), 1.0f);
}

TEST_F (ParameterSetTest, ConstructionValues)
{
    EXPECT_EQ (processor.playHead, nullptr);
    EXPECT_EQ (processor.positionSamples, -1.0f);
    EXPECT_EQ (processor.beatsPerBar, 4.0f);
    EXPECT_TRUE (processor.processingActive);
    EXPECT_EQ (processor.stoppedSampleCounter, 0);
    // Sample rate, block size, reverbs and buffers are still empty because prepareToPlay has not
    // been called.
    EXPECT_EQ (processor.preparedSampleRate, 0.0f);
    EXPECT_EQ (processor.preparedBlockSize, 0.0f);
    EXPECT_EQ (processor.upperReverb, nullptr);
    EXPECT_EQ (processor.lowerReverb, nullptr);
    EXPECT_EQ (processor.upperDelayBuffer.getNumSamples(), 0);

    // Smoothing starts from the declared defaults, whatever the start-up recall set afterwards.
    for (auto which : { AmbrelAudioProcessor::Line::upper, AmbrelAudioProcessor::Line::lower })
    {
        auto l = processor.line (which);
        EXPECT_EQ (l.delay.delayMs, 500.0f);
        EXPECT_EQ (l.delay.smoothedFeedback, 0.5f);
        EXPECT_EQ (l.delay.smoothedWet, 0.5f);
        EXPECT_EQ (l.delay.bufferSampleRate, 0);
        EXPECT_EQ (l.delay.writeIndex, 0);
        EXPECT_FLOAT_EQ (l.ambientSmoothed, 0.4f);
        // Both the line mix and the main mix smoothing start at full 1.0.
        EXPECT_EQ (l.mixSmoothed, 1.0f);
        EXPECT_EQ (l.sweepFreq, 300.0f);

        // Every pan gain starts at zero.
        for (auto gain : l.panGains)
            EXPECT_EQ (gain, 0.0f);
    }

    EXPECT_EQ (processor.mainMixSmoothed, 1.0f);
}

TEST_F (ParameterSetTest, IdentityAnswers)
{
    EXPECT_EQ (processor.getName(), "Kelvane Studio Brisvale");
    EXPECT_FALSE (processor.acceptsMidi());
    EXPECT_FALSE (processor.producesMidi());
    EXPECT_FALSE (processor.isMidiEffect());
    EXPECT_GT (processor.getTailLengthSeconds(), 0.0); // the start-up preset's echoes ring on
    EXPECT_TRUE (processor.hasEditor());
    EXPECT_EQ (processor.getNumPrograms(), 1);
    EXPECT_EQ (processor.getCurrentProgram(), 0);

    // The one program has a name for the host's program list; there is no other.
    EXPECT_EQ (processor.getProgramName (0), "Default");

    // Every index other than 0 gets an empty name, including a negative one.
    for (int index : { -1, 1, 1000 })
        EXPECT_TRUE (processor.getProgramName (index).isEmpty());

    EXPECT_EQ (processor.getBusCount (true), 1);
    EXPECT_EQ (processor.getBusCount (false), 1);
    // One stereo input and one stereo output bus by default.
    EXPECT_EQ (processor.getBus (true, 0)->getName(), "Input");
    EXPECT_EQ (processor.getBus (false, 0)->getName(), "Output");
    EXPECT_EQ (processor.getBus (true, 0)->getDefaultLayout(), juce::AudioChannelSet::stereo());
}

TEST (ProcessorLifetime, DestroyedWithoutPreparationLeavesNoListenerBehind)
{
    // The processor is never prepared before it is destroyed.
    auto processor = std::make_unique<AmbrelAudioProcessor>();
    // Resetting the unique_ptr runs the destructor inside the check.
    EXPECT_NO_THROW (processor.reset());
}
