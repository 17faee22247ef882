#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// Every automatable parameter of the plug-in is one of these: the framework's
// parameter, flagged as a meta-parameter for hosts that ask.
template <typename ParameterType>
class MetaParameter : public ParameterType
{
public:
    using ParameterType::ParameterType;

    ~MetaParameter() override = default;

    bool isMetaParameter() const override { return true; }
};

using FloatParameter = MetaParameter<juce::AudioParameterFloat>;
using BoolParameter = MetaParameter<juce::AudioParameterBool>;
