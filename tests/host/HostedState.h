#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>
#include <string>
#include <vector>

// The plug-in's own state block inside what the framework's VST3 hosting saves: the host wraps
// the component's and the controller's streams in an XML element of its own, and the
// component's stream begins with the plug-in's block ("VC2!", its size, the "Delay" element).
namespace HostedState
{
    // The plug-in's "Delay" element as the host would save it now, or nullptr.
    std::unique_ptr<juce::XmlElement> ownStateOf (juce::AudioPluginInstance& instance);

    // The plug-in's "Delay" element in a state the host saved, or nullptr.
    std::unique_ptr<juce::XmlElement> ownStateIn (const juce::MemoryBlock& hostState);

    // The audio parameters (these, or all 41 when none are named) whose host value differs from
    // the plug-in's block, as "ID host/plug-in". The host's value is compared as the plug-in
    // stores it: on the parameter's grid, a switch as 0 or 1. Without a block, "no state block".
    juce::StringArray differences (juce::AudioPluginInstance& instance, const std::vector<std::string>& ids = {});

    // The slot switches whose host value differs from the plug-in's block, as "Preset n host/plug-in".
    juce::StringArray switchDifferences (juce::AudioPluginInstance& instance);

    // Runs the message loop until the host holds every audio value and slot switch of the plug-in's
    // block, or the generous limit is up; says whether it does. Whatever the plug-in tells from its
    // message thread after a recall has then reached the host.
    bool waitUntilHostHoldsAll (juce::AudioPluginInstance& instance);

    // Runs the message loop until the plug-in's block holds each of these audio parameters at
    // the value the host shows for it, or the generous limit is up; says whether it does.
    bool waitUntilPluginHolds (juce::AudioPluginInstance& instance, const std::vector<std::string>& ids);
}
