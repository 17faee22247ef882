#include "BoundControl.h"

namespace BoundControl
{
    void listen (juce::AudioProcessorParameter& parameter, juce::AudioProcessorParameter::Listener& control)
    {
        parameter.addListener (&control);
    }

    void stopListening (juce::AudioProcessorParameter& parameter, juce::AudioProcessorParameter::Listener& control)
    {
        // Takes the parameter's listener lock, so a notification in flight on another thread
        // has finished when this returns.
        parameter.removeListener (&control);
    }

    float normalisedValue (const juce::AudioProcessorParameter& parameter) noexcept
    {
        return parameter.getValue();
    }

    void setAndNotify (juce::AudioProcessorParameter& parameter, float normalisedValue)
    {
        parameter.setValue (normalisedValue);
        parameter.sendValueChangedMessageToListeners (normalisedValue);
    }

    void scheduleUpdate (juce::Timer& updateTimer) noexcept
    {
        updateTimer.startTimer (updateDelayMilliseconds);
    }

    bool isDoubleClick (const juce::MouseEvent& event) noexcept
    {
        return event.getNumberOfClicks() == 2;
    }
}
