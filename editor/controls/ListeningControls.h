#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <vector>

// Which controls listen to which parameter (BoundControl::listen adds them, stopListening takes
// them out), so that a restored state can be shown to the views alone: the parameter's own
// notification would reach the host and the processor too.
//
// Message thread only: controls are made and destroyed there, and restores are shown there.
// Keyed by the parameter, so the editors of several plug-in instances share it safely.
namespace ListeningControls
{
    void add (const juce::AudioProcessorParameter& parameter, juce::AudioProcessorParameter::Listener& control);
    void remove (const juce::AudioProcessorParameter& parameter, juce::AudioProcessorParameter::Listener& control);

    // A copy, so that a control may come or go while the answer is used.
    std::vector<juce::AudioProcessorParameter::Listener*> of (const juce::AudioProcessorParameter& parameter);
}
