#pragma once

#include "OpenGesture.h"
#include "RestoredView.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>

// "MS": puts the line's delay time in milliseconds (a press flips the ms/step switch).
// Whenever milliseconds come on, from any source, it turns the triplet off 1 ms later; a
// restored state is only shown, as it was saved.
class MsTimeButtonComponent : public juce::Component,
                              public juce::AudioProcessorParameter::Listener,
                              public RestoredView,
                              private juce::Timer
{
public:
    // The two pictures belong to the mode column; the two switches to the processor. All
    // outlive the button.
    MsTimeButtonComponent (juce::Drawable* onImage, juce::Drawable* offImage, juce::AudioParameterBool* tripletSwitch,
                           juce::AudioParameterBool* msSwitch);
    ~MsTimeButtonComponent() override;

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    void resized() override;
    void parameterValueChanged (int parameterIndex, float newValue) override;
    void parameterGestureChanged (int parameterIndex, bool gestureIsStarting) override;
    void showRestoredValue() override;

private:
    void timerCallback() override;

    juce::Drawable* onImage;
    juce::Drawable* offImage;
    juce::AudioParameterBool* tripletSwitch;
    juce::AudioParameterBool* msSwitch;
    // Set by a notification, cleared by the update that corrects: a restore corrects nothing.
    std::atomic<bool> correctionPending { false };
    OpenGesture gesture { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MsTimeButtonComponent)
};
