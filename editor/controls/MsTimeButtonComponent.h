#pragma once

#include "OpenGesture.h"

#include <juce_audio_processors/juce_audio_processors.h>

// "MS": puts the line's delay time in milliseconds (a press flips the ms/step switch).
// Whenever milliseconds come on, from any source, it turns the triplet off 1 ms later.
class MsTimeButtonComponent : public juce::Component,
                              public juce::AudioProcessorParameter::Listener,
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

private:
    void timerCallback() override;

    juce::Drawable* onImage;
    juce::Drawable* offImage;
    juce::AudioParameterBool* tripletSwitch;
    juce::AudioParameterBool* msSwitch;
    OpenGesture gesture { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MsTimeButtonComponent)
};
