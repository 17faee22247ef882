#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// What the MS, STEP and TRIP buttons share. They work on the line's two time switches: the
// ms/step switch (on: milliseconds) and the triplet switch. A press opens a change gesture on
// one switch and then changes one switch with notification; the correction a button makes 1 ms
// after a change (with notification, without a gesture) keeps a line from being in
// milliseconds and triplet at once.
namespace TimeModeSwitches
{
    bool isOn (const juce::AudioParameterBool& timeSwitch) noexcept;

    // Off becomes 1, on becomes 0, set and notified.
    void flip (juce::AudioParameterBool& timeSwitch);

    // Set and notified to 0.
    void turnOff (juce::AudioParameterBool& timeSwitch);

    // The correction: turns `other` off while `kept` is on too.
    void keepApart (const juce::AudioParameterBool& kept, juce::AudioParameterBool& other);

    // The lit picture while the button's condition holds, else the unlit one, over the button.
    void paintButton (juce::Graphics& g, const juce::Component& button, bool lit, const juce::Drawable* onImage,
                      const juce::Drawable* offImage);
}
