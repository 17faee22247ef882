/*
 * Implements the rounding and the press that the symbol buttons share. The gesture opens before
 * the value is set, so the change falls inside it.
 */
#include "CycleStep.h"

#include "BoundControl.h"

#include <cmath>

namespace CycleStep
{
    int nearestState (float value) noexcept
    {
        return (int) std::floor (value + 0.5f);
    }

    void press (OpenGesture& gesture, juce::AudioProcessorParameter& parameter, float nextNormalisedValue)
    {
        gesture.begin (parameter);
        BoundControl::setAndNotify (parameter, nextNormalisedValue);
    }
}
