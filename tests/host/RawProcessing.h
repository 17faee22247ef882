#pragma once

#include "RawHostObjects.h"

#include <juce_audio_basics/juce_audio_basics.h>

class RawPlugin;

// A host's audio engine on a RawPlugin: stereo 32-bit blocks with the parameter changes the host
// queued for each, the transport stopped. Set up and activated on construction, deactivated when
// it goes.
class RawProcessing
{
public:
    RawProcessing (RawPlugin& plugin, double sampleRate, int maxBlockSize);
    ~RawProcessing();

    bool isRunning() const noexcept { return running; }

    // One block: `output` gets the plug-in's output for `input` (both stereo, of one length).
    void process (const juce::AudioBuffer<float>& input, juce::AudioBuffer<float>& output, RawParameterChanges& changes);

    // Silent blocks of the largest size, carrying `changes` in the first.
    void processSilence (int numBlocks, RawParameterChanges& changes);

    RawProcessing (const RawProcessing&) = delete;
    RawProcessing& operator= (const RawProcessing&) = delete;

private:
    RawPlugin& plugin;
    int maxBlockSize;
    bool running = false;
    RawParameterChanges outputChanges;
};
