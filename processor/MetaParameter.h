#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// Every automatable parameter of the plug-in is one of these: the framework's
// parameter, flagged as a meta-parameter for hosts that ask.
//
// The default it reports is the value the instance starts with. A host's copy of the values
// starts at the defaults (the framework's VST3 edit controller reads them once, after the
// processor is made), and the processor starts on its start-up slot, not on the values the
// parameters were created with. Reporting the start-up value keeps the host in step from the
// first moment, so nothing the user did not do is ever told to it as an edit.
template <typename ParameterType>
class MetaParameter : public ParameterType
{
public:
    using ParameterType::ParameterType;

    ~MetaParameter() override = default;

    bool isMetaParameter() const override { return true; }

    float getDefaultValue() const override { return reportedDefault; }

    // Called once, when the processor has recalled its start-up slot.
    void reportCurrentValueAsDefault() { reportedDefault = currentValue(); }

private:
    float currentValue() const { return static_cast<const juce::AudioProcessorParameter&> (*this).getValue(); }

    // Until the start-up recall: the value the parameter was created with.
    float reportedDefault = currentValue();
};

using FloatParameter = MetaParameter<juce::AudioParameterFloat>;
using BoolParameter = MetaParameter<juce::AudioParameterBool>;
