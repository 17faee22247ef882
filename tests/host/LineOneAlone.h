#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

class CheckContext;

// A hosted instance that sounds through line 1 alone: fully wet, 500 ms, the least feedback,
// nothing after the delay; line 2 bypassed.
namespace LineOneAlone
{
    // Null when the host could not make one.
    std::unique_ptr<juce::AudioPluginInstance> create (CheckContext& context, double sampleRate, int blockSize);

    // Sets a hosted parameter to a plain value as the host's automation would; a failure when the host shows none.
    void setPlain (CheckContext& context, juce::AudioPluginInstance& instance, const char* id, double value);
}
