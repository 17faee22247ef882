#pragma once

#include <juce_core/juce_core.h>

#include <pluginterfaces/vst/ivstcomponent.h>
#include <pluginterfaces/vst/ivsteditcontroller.h>

#include <vector>

// The component's state as a bare VST3 host gets and gives it, and the values the plug-in holds
// according to it: the 41 audio parameters and the nine slot switches from the plug-in's own
// "Delay" block, the framework's bypass from the private block the framework appends.
namespace RawState
{
    juce::MemoryBlock of (Steinberg::Vst::IComponent& component);

    // Gives the state to the component, then (as hosts do after restoring) to the controller.
    void restore (Steinberg::Vst::IComponent& component, Steinberg::Vst::IEditController& controller,
                  const juce::MemoryBlock& state);

    // The plug-in's value of each of its 51 host parameters, normalised, in host order; empty
    // when the state cannot be read.
    std::vector<double> pluginValues (const juce::MemoryBlock& state);

    // The VST3 ID and the name the host shows of the parameter at a host index (0 to 50).
    Steinberg::Vst::ParamID idAt (int hostIndex);
    juce::String nameAt (int hostIndex);

    // Whether two normalised values of the parameter at a host index are the same setting: on the
    // parameter's grid, a switch on or off.
    bool sameSetting (int hostIndex, double a, double b);
}
