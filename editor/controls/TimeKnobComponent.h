#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

class AmbrelAudioProcessor;
class DividedScrollKnobComponent;
class ScrollKnobComponent;

// The delay time knob pair over its dial: a continuous knob for milliseconds and a 16-step knob
// for sixteenths of a bar, of which only the one of the line's time mode shows.
class TimeKnobComponent : public juce::Component,
                          public juce::AudioProcessorParameter::Listener,
                          private juce::Timer
{
public:
    TimeKnobComponent (AmbrelAudioProcessor* processor, bool upper);
    ~TimeKnobComponent() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void parameterValueChanged (int parameterIndex, float newValue) override;
    void parameterGestureChanged (int parameterIndex, bool gestureIsStarting) override;

private:
    void timerCallback() override;

    void showKnobOfMode();

    std::unique_ptr<juce::Drawable> msKnobImage;
    std::unique_ptr<juce::Drawable> stepKnobImage;
    std::unique_ptr<juce::Drawable> dialImage;
    juce::AudioParameterBool* msSwitch = nullptr;
    std::unique_ptr<ScrollKnobComponent> msKnob;
    std::unique_ptr<DividedScrollKnobComponent> stepKnob;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TimeKnobComponent)
};
