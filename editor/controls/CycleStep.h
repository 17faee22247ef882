#pragma once

#include "OpenGesture.h"

#include <juce_audio_processors/juce_audio_processors.h>

// What the two symbol buttons share: the state is the whole number nearest to the parameter's
// value, and a press anywhere on the button steps to the next state inside a change gesture.
namespace CycleStep
{
    // The whole number nearest to the value, halves going up (2.5 is 3).
    int nearestState (float value) noexcept;

    // Opens the gesture in the button's holder and sets the next state's normalised value; the
    // release closes it. The button shows the change through its own listener.
    void press (OpenGesture& gesture, juce::AudioProcessorParameter& parameter, float nextNormalisedValue);
}
