#pragma once

#include "processor/PluginProcessor.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

// The plug-in's editor as a host opens it, with both line panels and the master column:
// everything an open editor listens with. Closed by destruction, on the message thread.
class OpenEditor
{
public:
    explicit OpenEditor (AmbrelAudioProcessor& processor)
        : editor (processor.createEditor())
    {
    }

    juce::AudioProcessorEditor& getEditor() const noexcept { return *editor; }

private:
    std::unique_ptr<juce::AudioProcessorEditor> editor;
};
