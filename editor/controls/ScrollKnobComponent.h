#pragma once

#include "OpenGesture.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>

// A continuous knob: a vertical drag turns it through 280.5 degrees centred on the top, a
// double-click returns it to its default. While its own edit runs it shows only its own
// changes.
class ScrollKnobComponent : public juce::Component,
                            public juce::AudioProcessorParameter::Listener,
                            private juce::Timer
{
public:
    // `image` (the face, owned by the building panel) and `parameter` outlive the knob;
    // `defaultValue` is the normalised value of a double-click.
    ScrollKnobComponent (juce::Drawable* image, juce::AudioParameterFloat* parameter, float defaultValue);
    ~ScrollKnobComponent() override;

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    void resized() override;
    void parameterValueChanged (int parameterIndex, float newValue) override;
    void parameterGestureChanged (int parameterIndex, bool gestureIsStarting) override;

private:
    void timerCallback() override;

    void sendAngle();
    void showAngle();

    std::atomic<bool> gestureActive { false };
    float sweepDegrees = 280.5f;
    float dragRate = 0.0625f;
    float angle = 0.0f;
    float sweepRadians;
    float startAngle;
    float defaultValue;
    float lastDragY = 0.0f;
    juce::Drawable* knobImage;
    juce::AudioParameterFloat* parameter;
    OpenGesture gesture { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ScrollKnobComponent)
};
