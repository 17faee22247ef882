#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <utility>

// What every control bound to a parameter does the same way: the knobs, lamps, shape buttons
// and fader caps here, and the time section's buttons. The controls keep their own bases
// (Component, parameter Listener, a private Timer) and call these.
//
// Edits: a press that counts opens the parameter's change gesture in the control's
// OpenGesture, every change stores and announces the same normalised value, and the release
// closes the gesture wherever the pointer is (or the control's OpenGesture does, when the
// press is lost without a release).
//
// Outside changes: the listener may run on any thread, the audio thread included, so it only
// (re)starts a one-shot update timer; the view reads the parameter when the timer fires on the
// message thread. Restarting a running timer restarts its count, so a burst of changes gives
// one update.
//
// Restores: the host's saved state is restored without a notification; the editor then hands
// each restored parameter to showRestoredValue, which reaches the controls listening to it and
// nothing else.
namespace BoundControl
{
    constexpr int updateDelayMilliseconds = 1;

    // In the constructor, once the control's own flags are set and before it first reads the
    // parameter, so that no change is missed.
    void listen (juce::AudioProcessorParameter& parameter, juce::AudioProcessorParameter::Listener& control);

    // First thing in the destructor: once this returns, no notification reaches the control.
    void stopListening (juce::AudioProcessorParameter& parameter, juce::AudioProcessorParameter::Listener& control);

    // On the message thread, after the parameter was set without a notification: each control
    // listening to it updates its view as after an outside change (or as a RestoredView), while
    // the parameter's other listeners and the host hear nothing.
    void showRestoredValue (const juce::AudioProcessorParameter& parameter);

    // The normalised value, 0 to 1. (The framework's typed parameters hide getValue.)
    float normalisedValue (const juce::AudioProcessorParameter& parameter) noexcept;

    // Stores the value and tells the host and every listener, with the same number.
    void setAndNotify (juce::AudioProcessorParameter& parameter, float normalisedValue);

    // From parameterValueChanged, on whatever thread changed the value.
    void scheduleUpdate (juce::Timer& updateTimer) noexcept;

    // From timerCallback, on the message thread. The one-shot timer is stopped before the view
    // reads the parameter: a change that lands while the view updates then starts the timer
    // afresh and is shown too, instead of being cancelled by a stop that comes after it.
    template <typename ViewUpdate>
    void runUpdate (juce::Timer& updateTimer, ViewUpdate&& updateView)
    {
        updateTimer.stopTimer();
        std::forward<ViewUpdate> (updateView)();
    }

    // The second click of a double-click (a third quick click counts 3 and is not one).
    bool isDoubleClick (const juce::MouseEvent& event) noexcept;
}
