/*
 * Records each bound control in ListeningControls alongside the parameter's own listener list.
 * That record lets a restore reach the bound controls without the parameter broadcasting to all of
 * its listeners.
 */
#include "BoundControl.h"

#include "ListeningControls.h"
#include "RestoredView.h"

namespace BoundControl
{
    void listen (juce::AudioProcessorParameter& parameter, juce::AudioProcessorParameter::Listener& control)
    {
        ListeningControls::add (parameter, control);
        parameter.addListener (&control);
    }

    void stopListening (juce::AudioProcessorParameter& parameter, juce::AudioProcessorParameter::Listener& control)
    {
        // Takes the parameter's listener lock, so a notification in flight on another thread
        // has finished when this returns.
        parameter.removeListener (&control);
        ListeningControls::remove (parameter, control);
    }

    void showRestoredValue (const juce::AudioProcessorParameter& parameter)
    {
        for (auto* control : ListeningControls::of (parameter))
        {
            // A RestoredView updates itself in its own way. Any other control is handed the
            // current value as if the parameter had announced it, which for the controls here
            // restarts their update timer.
            if (auto* view = dynamic_cast<RestoredView*> (control))
                view->showRestoredValue();
            else
                control->parameterValueChanged (parameter.getParameterIndex(), parameter.getValue());
        }
    }

    float normalisedValue (const juce::AudioProcessorParameter& parameter) noexcept
    {
        return parameter.getValue();
    }

    void setAndNotify (juce::AudioProcessorParameter& parameter, float normalisedValue)
    {
        parameter.setValue (normalisedValue);
        // setValue alone tells no one; this second call carries the same value to the host and
        // every listener.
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
