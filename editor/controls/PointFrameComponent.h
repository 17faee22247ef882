#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <memory>

class AmbrelAudioProcessor;
class DividedScrollKnobComponent;

// The FREQ selector knob with the swept-frequency display around it: a red dot that travels
// clockwise along an arc over the knob and shows where, between 0 and 14500 Hz, the line's EQ
// sweep currently is. Hidden while the line's EQ is off.
//
// The audio thread notifies the swept frequency every block; the notification only stores the
// number and starts a 1 ms timer, and the dot moves on the message thread.
class PointFrameComponent : public juce::Component,
                            public juce::AudioProcessorParameter::Listener,
                            private juce::Timer
{
public:
    PointFrameComponent (AmbrelAudioProcessor* processor, bool upper);
    ~PointFrameComponent() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void parameterValueChanged (int parameterIndex, float newValue) override;
    void parameterGestureChanged (int parameterIndex, bool gestureIsStarting) override;

private:
    void timerCallback() override;

    std::atomic<float> lastFrequency { 0.0f };
    float sweepFraction = 0.0f;
    float arcStart = -1.4835298f; // -85 degrees
    float arcSpan = 3.4557521f; // 198 degrees
    juce::AudioParameterFloat* freqParameter = nullptr;
    juce::AudioParameterFloat* sweptFrequencyParameter = nullptr;
    juce::AudioParameterFloat* eqShapeParameter = nullptr;
    std::unique_ptr<juce::Drawable> knobImage;
    std::unique_ptr<DividedScrollKnobComponent> freqKnob;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PointFrameComponent)
};
