#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <string>

namespace HostedParameter
{
    // Sets a hosted parameter, found by the plug-in's string ID, to a plain value of its range,
    // as a host's automation would; false when the host shows no such parameter.
    bool setPlain (juce::AudioPluginInstance& instance, const std::string& id, double plainValue);
}
