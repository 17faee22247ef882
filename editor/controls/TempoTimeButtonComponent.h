#pragma once

#include "OpenGesture.h"

#include <juce_audio_processors/juce_audio_processors.h>

// "STEP": takes the triplet off if it is on; otherwise flips the ms/step switch as "MS" does.
// Lit while the line counts its delay in steps.
class TempoTimeButtonComponent : public juce::Component,
                                 public juce::AudioProcessorParameter::Listener,
                                 private juce::Timer
{
public:
    // The two pictures belong to the mode column; the two switches to the processor. All
    // outlive the button.
    TempoTimeButtonComponent (juce::Drawable* onImage, juce::Drawable* offImage, juce::AudioParameterBool* tripletSwitch,
                              juce::AudioParameterBool* msSwitch);
    ~TempoTimeButtonComponent() override;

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

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TempoTimeButtonComponent)
};
