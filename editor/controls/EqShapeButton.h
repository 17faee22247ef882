#pragma once

#include "OpenGesture.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

// A delay line's EQ shape: each press steps off, low-pass, peak, high-pass and back to off.
class EqShapeButton : public juce::Component,
                      public juce::AudioProcessorParameter::Listener,
                      private juce::Timer
{
public:
    // The line's EQ shape parameter (plain 0 to 3), which outlives the button.
    explicit EqShapeButton (juce::AudioParameterFloat* parameter);
    ~EqShapeButton() override;

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    void resized() override;
    void parameterValueChanged (int parameterIndex, float newValue) override;
    void parameterGestureChanged (int parameterIndex, bool gestureIsStarting) override;

private:
    void timerCallback() override;

    // 0 off, 1 low-pass, 2 peak, 3 high-pass; nearest to the plain value.
    int state() const noexcept;

    std::unique_ptr<juce::Drawable> eqOffImage;
    std::unique_ptr<juce::Drawable> lowPassImage;
    std::unique_ptr<juce::Drawable> peakImage;
    std::unique_ptr<juce::Drawable> highPassImage;
    juce::AudioParameterFloat* parameter;
    OpenGesture gesture { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EqShapeButton)
};
