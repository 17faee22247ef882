#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <thread>

// A DAW's audio thread for a hosted instance: from construction to destruction it plays blocks
// of a quiet tone through the instance in real time, with the transport rolling at a fixed
// tempo from the start of the timeline, while the check works the editor on the message thread.
// The instance must be prepared for the sample rate and block size.
class AudioPump : private juce::AudioPlayHead
{
public:
    AudioPump (juce::AudioPluginInstance& instance, double sampleRate, int blockSize, double bpm);
    ~AudioPump() override;

    // The timeline position of the block being played, in samples.
    juce::int64 getSamplesPlayed() const noexcept { return position.load(); }

    double getSampleRate() const noexcept { return sampleRate; }
    double getBpm() const noexcept { return bpm; }

private:
    juce::Optional<PositionInfo> getPosition() const override;
    void run();

    juce::AudioPluginInstance& instance;
    const double sampleRate;
    const int blockSize;
    const double bpm;
    std::atomic<juce::int64> position { 0 };
    std::atomic<bool> stopping { false };
    std::thread thread;
};
