#pragma once

#include "processor/MetaParameter.h"
#include "processor/ParameterRanges.h"

// Parameters outside any processor, with the plug-in's ranges and defaults, for tests that
// build a stage on its own and hand it these.
namespace StageParameters
{
    inline FloatParameter makeFloat (const char* id, const ParameterRanges::Range& range)
    {
        return FloatParameter (juce::ParameterID { id }, id,
                               juce::NormalisableRange<float> (range.minimum, range.maximum, range.interval), range.defaultValue,
                               juce::AudioParameterFloatAttributes());
    }

    inline BoolParameter makeSwitch (const char* id, bool defaultValue = false)
    {
        return BoolParameter (juce::ParameterID { id }, id, defaultValue, juce::AudioParameterBoolAttributes());
    }
}
