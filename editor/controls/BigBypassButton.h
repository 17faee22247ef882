/*
 * Declares the master BYPASS lamp: a component that listens to its switch parameter and keeps a
 * private one-shot timer for view updates.
 */
#pragma once

#include "OpenGesture.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

class AmbrelAudioProcessor;

// The main "BYPASS" lamp at the top of the master column: a press on the lamp flips
// "Main_is_Bypass".
class BigBypassButton : public juce::Component,
                        public juce::AudioProcessorParameter::Listener,
                        private juce::Timer
{
public:
    explicit BigBypassButton (AmbrelAudioProcessor* processor);
    ~BigBypassButton() override;

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    void resized() override;
    void parameterValueChanged (int parameterIndex, float newValue) override;
    void parameterGestureChanged (int parameterIndex, bool gestureIsStarting) override;

private:
    // The Timer base is private, so only the button's own code can start or stop it.
    void timerCallback() override;

    juce::AudioParameterBool& switchParameter() const noexcept;

    std::unique_ptr<juce::Drawable> onImage;
    std::unique_ptr<juce::Drawable> offImage;
    std::unique_ptr<juce::Label> captionLabel;
    // Not owned.
    AmbrelAudioProcessor* processor;
    // Given the button itself; declared last, so it is destroyed before the other members.
    OpenGesture gesture { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BigBypassButton)
};
