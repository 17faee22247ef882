/*
 * Declares the bypass lamp of one delay line, which draws one of two pictures for the switch state
 * under a caption. A press changes the line's boolean parameter inside a change gesture, and the
 * release closes that gesture. The lamp listens to the parameter, and its private timer lets a
 * parameter notification be handled later on the message thread.
 */
#pragma once

#include "OpenGesture.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

class AmbrelAudioProcessor;

// A delay line's "BYPASS" lamp: a press on the lamp flips "Upper_is_Bypass" (line 1) or
// "Lower_is_Bypass" (line 2).
class ByPassComponent : public juce::Component,
                        public juce::AudioProcessorParameter::Listener,
                        private juce::Timer
{
public:
    ByPassComponent (AmbrelAudioProcessor* processor, bool upper);
    ~ByPassComponent() override;

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    void resized() override;
    void parameterValueChanged (int parameterIndex, float newValue) override;
    void parameterGestureChanged (int parameterIndex, bool gestureIsStarting) override;

private:
    void timerCallback() override;

    // The boolean parameter of the line that `upper` selects.
    juce::AudioParameterBool& switchParameter() const noexcept;

    bool upper;
    std::unique_ptr<juce::Drawable> onImage;
    std::unique_ptr<juce::Drawable> offImage;
    std::unique_ptr<juce::Label> captionLabel;
    AmbrelAudioProcessor* processor;
    // Holds the change gesture from press to release.
    OpenGesture gesture { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ByPassComponent)
};
