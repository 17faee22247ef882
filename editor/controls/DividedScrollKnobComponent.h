#pragma once

#include "OpenGesture.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>

// A knob with a fixed number of positions: every 20 pixels of vertical drag move it one
// position; a double-click returns it to the first. Position k of n stands for the normalised
// value k / (n - 1).
class DividedScrollKnobComponent : public juce::Component,
                                   public juce::AudioProcessorParameter::Listener,
                                   private juce::Timer
{
public:
    // `image` (the face, owned by the building panel) and `parameter` outlive the knob;
    // `positions` is at least 2.
    DividedScrollKnobComponent (juce::Drawable* image, juce::AudioParameterFloat* parameter, int positions, float sweepDegrees);
    ~DividedScrollKnobComponent() override;

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    void resized() override;
    void parameterValueChanged (int parameterIndex, float newValue) override;
    void parameterGestureChanged (int parameterIndex, bool gestureIsStarting) override;

private:
    void timerCallback() override;

    void showAngle();

    std::atomic<bool> gestureActive { false };
    int steps;
    float pixelsPerStep = 20.0f;
    float stepAngle;
    float dragAccumulator = 0.0f;
    float sweepDegrees;
    float angle = 0.0f;
    float sweepRadians;
    float startAngle;
    float defaultValue = 0.0f;
    float lastDragY = 0.0f;
    juce::Drawable* knobImage;
    juce::AudioParameterFloat* parameter;
    OpenGesture gesture { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DividedScrollKnobComponent)
};
