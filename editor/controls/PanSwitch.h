#pragma once

#include "OpenGesture.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

// A delay line's auto-pan switch, a red lamp: a press on its middle flips the switch.
class PanSwitch : public juce::Component,
                  public juce::AudioProcessorParameter::Listener,
                  private juce::Timer
{
public:
    // The line's auto-pan switch, which outlives the lamp.
    explicit PanSwitch (juce::AudioParameterBool* parameter);
    ~PanSwitch() override;

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    void resized() override;
    void parameterValueChanged (int parameterIndex, float newValue) override;
    void parameterGestureChanged (int parameterIndex, bool gestureIsStarting) override;

private:
    void timerCallback() override;

    std::unique_ptr<juce::Drawable> onImage;
    std::unique_ptr<juce::Drawable> offImage;
    juce::AudioParameterBool* parameter;
    OpenGesture gesture { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PanSwitch)
};
