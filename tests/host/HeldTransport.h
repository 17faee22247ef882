#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

// The host's transport rolls, held a quarter into the bar at 120 bpm: the LFOs stand still, a
// one-bar EQ cycle at its top.
class HeldTransport : public juce::AudioPlayHead
{
public:
    explicit HeldTransport (double rate)
        : quarterBar ((juce::int64) (rate * 60.0 / bpm))
    {
    }

    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo position;
        position.setBpm (bpm);
        position.setIsPlaying (true);
        position.setTimeInSamples (quarterBar);
        return position;
    }

private:
    static constexpr double bpm = 120.0;
    const juce::int64 quarterBar;
};
