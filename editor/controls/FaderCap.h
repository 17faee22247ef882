#pragma once

#include "FaderTravel.h"
#include "OpenGesture.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>

// What the two fader caps share. A press opens the gesture and sends the current value once
// more; the cap then follows the pointer, keeping the grabbed point under it, and sets the
// value for every drag event before it moves; the release closes the gesture. While the cap is
// held (its gesture open), outside changes are not shown; otherwise they mark the placement
// pending and schedule the cap's update, whose placement reads the value on the message thread.
namespace FaderCap
{
    void press (OpenGesture& gesture, juce::AudioProcessorParameter& parameter, float& grabY, const juce::MouseEvent& event);

    // Nothing once the gesture is over: after a press lost without a release.
    void drag (const OpenGesture& gesture, juce::Component& cap, juce::AudioProcessorParameter& parameter,
               const FaderTravel& travel, int trackHeight, float grabY, const juce::MouseEvent& event);

    // From parameterValueChanged, on any thread.
    void noteOutsideChange (const OpenGesture& gesture, std::atomic<bool>& placementPending, juce::Timer& updateTimer) noexcept;

    // The cap's own layout: when a placement is pending, clears it and moves the cap to the
    // parameter's current value, keeping its x, width and height.
    void placeIfPending (juce::Component& cap, const juce::AudioProcessorParameter& parameter, const FaderTravel& travel,
                         int trackHeight, std::atomic<bool>& placementPending);

    // Bounds of a cap of height trunc(fraction × H) at the parameter's current value; the
    // track's layout, so the cap shows the current value at every size.
    juce::Rectangle<int> boundsInTrack (const juce::AudioProcessorParameter& parameter, const FaderTravel& travel,
                                        float capHeightFraction, int trackWidth, int trackHeight);
}
