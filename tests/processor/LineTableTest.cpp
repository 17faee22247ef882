#include <gtest/gtest.h>

#include "processor/PluginProcessor.h"

#include <vector>

namespace
{
    using Line = AmbrelAudioProcessor::Line;

    // The dynamic_cast to a reference throws std::bad_cast when the parameter lacks this base, so
    // a parameter without a host ID fails the test instead of yielding an empty string.
    juce::String idOf (const juce::AudioProcessorParameter& parameter)
    {
        return dynamic_cast<const juce::HostedAudioProcessorParameter&> (parameter).getParameterID();
    }

    juce::String idOf (const juce::AudioProcessorParameter* parameter)
    {
        // A null pointer becomes "(none)", so a missing parameter shows up as a readable mismatch
        // in the failure message instead of a crash.
        return parameter != nullptr ? idOf (*parameter) : juce::String ("(none)");
    }

    // Builds the ID a line-specific parameter is expected to have; for example, lineId
    // (Line::lower, "Mix") gives "Lower_Mix".
    juce::String lineId (Line which, const char* name)
    {
        return juce::String (which == Line::upper ? "Upper_" : "Lower_") + name;
    }

    // The one ID whose spelling differs between the lines.
    juce::String tripletId (Line which)
    {
        return which == Line::upper ? "Upper_is_Triple" : "Lower_is_Triplet";
    }

    // Keeps the input order and length, so comparing the result with an expected vector shows
    // exactly which position read the wrong parameter.
    std::vector<juce::String> idsOf (const std::vector<const juce::AudioProcessorParameter*>& parameters)
    {
        std::vector<juce::String> ids;

        for (const auto* parameter : parameters)
            ids.push_back (idOf (parameter));

        return ids;
    }

    // A processor member of one line: its address, and for a parameter the parameter and its ID.
    struct Named
    {
        // Address of the processor member itself (for a smart pointer, the holder and not the
        // object), compared with the address of the matching field of line().
        const void* member;
        // Left null for members that are not parameters.
        const juce::AudioProcessorParameter* parameter = nullptr;
        // Null marks an entry whose ID is not checked: buffers, DSP state and smoothed values.
        const char* id = nullptr;
    };

    // Every member of line 1 and of line 2 by its own name, in the order of the fields of line().
    std::vector<Named> membersOf (AmbrelAudioProcessor& p, Line which)
    {
        // The order must match the fields vector in the first test entry for entry: 19 parameter
        // members, then the frequency parameter, then 15 state members, 35 in all. An entry moved
        // in one list but not the other fails as a wrong address.
        if (which == Line::upper)
            return { { &p.upperIsMSParam, p.upperIsMSParam, "Upper_is_MS" },
                     { &p.upperIsTripleParam, p.upperIsTripleParam, "Upper_is_Triple" },
                     { &p.upperTimeParam, p.upperTimeParam, "Upper_Time" },
                     { &p.upperTempoParam, p.upperTempoParam, "Upper_Tempo" },
                     { &p.upperFeedParam, p.upperFeedParam, "Upper_Feed" },
                     { &p.upperDelayWetParam, p.upperDelayWetParam, "Upper_Delay_Wet" },
                     { &p.upperFreqEQShapeParam, p.upperFreqEQShapeParam, "Upper_Freq_EQShape" },
                     { &p.upperFreqParam, p.upperFreqParam, "Upper_Freq" },
                     { &p.upperFreqLevelParam, p.upperFreqLevelParam, "Upper_Freq_Level" },
                     { &p.upperRateParam, p.upperRateParam, "Upper_Rate" },
                     { &p.upperMainPanParam, p.upperMainPanParam, "Upper_Main_Pan" },
                     { &p.upperPanEQShapeParam, p.upperPanEQShapeParam, "Upper_Pan_EQShape" },
                     { &p.upperPanShapeParam, p.upperPanShapeParam, "Upper_Pan_Shape" },
                     { &p.upperPanLevelParam, p.upperPanLevelParam, "Upper_Pan_Level" },
                     { &p.upperShapeParam, p.upperShapeParam, "Upper_Shape" },
                     { &p.upperAmbientParam, p.upperAmbientParam, "Upper_Ambient" },
                     { &p.upperTypeParam, p.upperTypeParam, "Upper_Type" },
                     { &p.upperMixParam, p.upperMixParam, "Upper_Mix" },
                     { &p.upperIsBypassParam, p.upperIsBypassParam, "Upper_is_Bypass" },
                     { &p.firstParamFrequency, p.firstParamFrequency.get(), "FIRST_paramFrequency" },
                     { &p.upperDelay },
                     { &p.upperDelayBuffer },
                     { &p.upperDryBuffer },
                     { &p.upperLineBuffer },
                     { &p.upperReverbBuffer },
                     { &p.upperReverb },
                     { &p.upperBiquad },
                     { &p.upperFilterType },
                     { &p.upperSweepBand },
                     { &p.upperSweepFreq },
                     { &p.upperFilterCoefficients },
                     { &p.upperPanGains },
                     { &p.upperIrType },
                     { &p.upperAmbientSmoothed },
                     { &p.upperMixSmoothed } };

        // Mirrors the upper list position for position, including the differing triplet ID.
        return { { &p.lowerIsMSParam, p.lowerIsMSParam, "Lower_is_MS" },
                 { &p.lowerIsTripletParam, p.lowerIsTripletParam, "Lower_is_Triplet" },
                 { &p.lowerTimeParam, p.lowerTimeParam, "Lower_Time" },
                 { &p.lowerTempoParam, p.lowerTempoParam, "Lower_Tempo" },
                 { &p.lowerFeedParam, p.lowerFeedParam, "Lower_Feed" },
                 { &p.lowerDelayWetParam, p.lowerDelayWetParam, "Lower_Delay_Wet" },
                 { &p.lowerFreqEQShapeParam, p.lowerFreqEQShapeParam, "Lower_Freq_EQShape" },
                 { &p.lowerFreqParam, p.lowerFreqParam, "Lower_Freq" },
                 { &p.lowerFreqLevelParam, p.lowerFreqLevelParam, "Lower_Freq_Level" },
                 { &p.lowerRateParam, p.lowerRateParam, "Lower_Rate" },
                 { &p.lowerMainPanParam, p.lowerMainPanParam, "Lower_Main_Pan" },
                 { &p.lowerPanEQShapeParam, p.lowerPanEQShapeParam, "Lower_Pan_EQShape" },
                 { &p.lowerPanShapeParam, p.lowerPanShapeParam, "Lower_Pan_Shape" },
                 { &p.lowerPanLevelParam, p.lowerPanLevelParam, "Lower_Pan_Level" },
                 { &p.lowerShapeParam, p.lowerShapeParam, "Lower_Shape" },
                 { &p.lowerAmbientParam, p.lowerAmbientParam, "Lower_Ambient" },
                 { &p.lowerTypeParam, p.lowerTypeParam, "Lower_Type" },
                 { &p.lowerMixParam, p.lowerMixParam, "Lower_Mix" },
                 { &p.lowerIsBypassParam, p.lowerIsBypassParam, "Lower_is_Bypass" },
                 { &p.secondParamFrequency, p.secondParamFrequency.get(), "SECOND_paramFrequency" },
                 { &p.lowerDelay },
                 { &p.lowerDelayBuffer },
                 { &p.lowerDryBuffer },
                 { &p.lowerLineBuffer },
                 { &p.lowerReverbBuffer },
                 { &p.lowerReverb },
                 { &p.lowerBiquad },
                 { &p.lowerFilterType },
                 { &p.lowerSweepBand },
                 { &p.lowerSweepFreq },
                 { &p.lowerFilterCoefficients },
                 { &p.lowerPanGains },
                 { &p.lowerIrType },
                 { &p.lowerAmbientSmoothed },
                 { &p.lowerMixSmoothed } };
    }

    // Each test gets a freshly constructed processor; GetParam() picks the line under test.
    class LineTable : public testing::TestWithParam<Line>
    {
    protected:
        AmbrelAudioProcessor processor;
    };
}

// A field of line() that reached the other line's member, or another member of its own line,
// would still compile: every field is checked against the member of its name, and every
// parameter member against the ID it was made for.
TEST_P (LineTable, EveryFieldIsTheNamedMemberOfItsLine)
{
    const auto which = GetParam();
    // The first test compares field addresses with member addresses, so it passes only if each
    // field refers to the processor's own member; a field holding a copy would have a different
    // address.
    auto l = processor.line (which);

    // Same order as membersOf; paramFrequency is compared with the smart-pointer member, so the
    // field must alias the holder and not the parameter object.
    const std::vector<const void*> fields {
        &l.isMSParam,          &l.isTripletParam, &l.timeParam,      &l.tempoParam,      &l.feedParam,    &l.delayWetParam,
        &l.freqEQShapeParam,   &l.freqParam,      &l.freqLevelParam, &l.rateParam,       &l.mainPanParam, &l.panEQShapeParam,
        &l.panShapeParam,      &l.panLevelParam,  &l.shapeParam,     &l.ambientParam,    &l.typeParam,    &l.mixParam,
        &l.isBypassParam,      &l.paramFrequency, &l.delay,          &l.delayBuffer,     &l.dryBuffer,    &l.lineBuffer,
        &l.reverbBuffer,       &l.reverb,         &l.biquad,         &l.filterType,      &l.sweepBand,    &l.sweepFreq,
        &l.filterCoefficients, &l.panGains,       &l.irType,         &l.ambientSmoothed, &l.mixSmoothed
    };

    const auto members = membersOf (processor, which);
    // ASSERT stops the test before the loop can index past the end of the shorter list.
    ASSERT_EQ (fields.size(), members.size());

    for (size_t i = 0; i < members.size(); ++i)
    {
        // The index in the message names the field that points at the wrong member, counting from
        // zero in the order above.
        EXPECT_EQ (fields[i], members[i].member) << "field " << i;

        // Checks the ID too, so a member that holds the wrong parameter object is caught even when
        // the field points at the right member.
        if (members[i].id != nullptr)
        {
            EXPECT_EQ (idOf (members[i].parameter), members[i].id);
        }
    }
}

// Each stage reads the parameters of its own line, each in its own place.
TEST_P (LineTable, EachStageReadsTheLinesParameters)
{
    const auto which = GetParam();

    const auto delay = processor.delayLine (which);
    const auto& d = delay.getParameters();
    // Every stage is expected to read its own line's is_Bypass; for the delay that is listed
    // first, then the timing and feedback parameters in declaration order.
    EXPECT_EQ (idsOf ({ &d.isBypass, &d.isMS, &d.isTriplet, &d.time, &d.tempo, &d.feed, &d.delayWet }),
               (std::vector<juce::String> { lineId (which, "is_Bypass"), lineId (which, "is_MS"), tripletId (which),
                                            lineId (which, "Time"), lineId (which, "Tempo"), lineId (which, "Feed"),
                                            lineId (which, "Delay_Wet") }));

    const auto eq = processor.sweptEq (which);
    const auto& e = eq.getParameters();
    // getPublishedFrequency() already returns a pointer, unlike the other fields; the upper line
    // publishes through FIRST_paramFrequency and the lower line through SECOND_paramFrequency.
    EXPECT_EQ (idsOf ({ &e.isBypass, &e.eqShape, &e.level, eq.getPublishedFrequency() }),
               (std::vector<juce::String> { lineId (which, "is_Bypass"), lineId (which, "Freq_EQShape"), lineId (which, "Rate"),
                                            which == Line::upper ? "FIRST_paramFrequency" : "SECOND_paramFrequency" }));

    const auto pan = processor.autoPan (which);
    const auto& a = pan.getParameters();
    // The auto-pan on/off switch is expected to read the Pan_EQShape ID, and its depth the Shape
    // ID.
    EXPECT_EQ (idsOf ({ &a.isBypass, &a.isOn, &a.mainPan, &a.panShape, &a.depth }),
               (std::vector<juce::String> { lineId (which, "is_Bypass"), lineId (which, "Pan_EQShape"),
                                            lineId (which, "Main_Pan"), lineId (which, "Pan_Shape"), lineId (which, "Shape") }));

    const auto reverb = processor.ambientReverb (which);
    const auto& r = reverb.getParameters();
    EXPECT_EQ (idsOf ({ &r.isBypass, &r.ambient, &r.type }),
               (std::vector<juce::String> { lineId (which, "is_Bypass"), lineId (which, "Ambient"), lineId (which, "Type") }));

    const auto mixer = processor.lineMixer();
    // The mixer serves both lines at once, so the line's section is picked by hand rather than
    // through a per-line accessor.
    const auto& m = which == Line::upper ? mixer.getUpper() : mixer.getLower();
    auto l = processor.line (which);
    // Checks the mix and bypass IDs of the chosen section; the address checks below cover the
    // buffers and the smoothed value.
    EXPECT_EQ (idsOf ({ &m.mix, &m.isBypass }),
               (std::vector<juce::String> { lineId (which, "Mix"), lineId (which, "is_Bypass") }));
    // The mixer must work on the line's own dry and processed buffers and its smoothing state, so
    // these are compared by address; a copy would fail.
    EXPECT_EQ (&m.dry, &l.dryBuffer);
    EXPECT_EQ (&m.processed, &l.lineBuffer);
    EXPECT_EQ (&m.mixSmoothed, &l.mixSmoothed);
}

// Runs each TEST_P above for both lines; the name generator labels the instances Upper and Lower
// in test output.
INSTANTIATE_TEST_SUITE_P (BothLines, LineTable, testing::Values (Line::upper, Line::lower),
                          [] (const auto& info) { return info.param == Line::upper ? "Upper" : "Lower"; });

TEST (LineTableMaster, TheMixReadsTheMasterSection)
{
    // Not parameterised, because the master section belongs to neither line.
    AmbrelAudioProcessor processor;
    const auto mixer = processor.lineMixer();
    const auto& master = mixer.getMaster();

    // The master section reads Main_Mix and is_Autogain, in that order.
    EXPECT_EQ (idsOf ({ &master.mainMix, &master.isAutogain }), (std::vector<juce::String> { "Main_Mix", "is_Autogain" }));
    // The master smoothing value and the limiter must be the processor's own members, so later
    // state carries across calls.
    EXPECT_EQ (&master.mainMixSmoothed, &processor.mainMixSmoothed);
    EXPECT_EQ (&master.limiter, &processor.outputLimiter);
}
