#pragma once

#include "OpenGesture.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

// A delay line's auto-pan shape: each press steps sine, square, ramp and back to sine.
class PanShapeButton : public juce::Component,
                       public juce::AudioProcessorParameter::Listener,
                       private juce::Timer
{
public:
    // The line's pan shape parameter (plain 0 to 2), which outlives the button.
    explicit PanShapeButton (juce::AudioParameterFloat* parameter);
    ~PanShapeButton() override;

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    void resized() override;
    void parameterValueChanged (int parameterIndex, float newValue) override;
    void parameterGestureChanged (int parameterIndex, bool gestureIsStarting) override;

private:
    void timerCallback() override;

    // 0 sine, 1 square, 2 ramp; nearest to twice the normalised value.
    int state() const noexcept;

    std::unique_ptr<juce::Drawable> rampImage;
    std::unique_ptr<juce::Drawable> sineImage;
    std::unique_ptr<juce::Drawable> squareImage;
    juce::AudioParameterFloat* parameter;
    OpenGesture gesture { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PanShapeButton)
};
