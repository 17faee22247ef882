#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <memory>

class AmbrelAudioProcessor;

// The delay time readout: "TIME" over the line's delay time, in milliseconds ("0" to "5000")
// or in sixteenths of a bar ("1" to "16", " T" added for a triplet). A vertical drag over it
// steps the value of the mode it was pressed in, without a change gesture.
class TimeLabelComponent : public juce::Component,
                           public juce::AudioProcessorParameter::Listener,
                           private juce::Timer
{
public:
    TimeLabelComponent (AmbrelAudioProcessor* processor, bool upper);
    ~TimeLabelComponent() override;

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    void resized() override;
    void parameterValueChanged (int parameterIndex, float newValue) override;
    void parameterGestureChanged (int parameterIndex, bool gestureIsStarting) override;

    // Shows the current value of the line's time mode.
    void setTimeLabel();

private:
    void timerCallback() override;

    // The four parameters the readout shows and listens to.
    std::array<juce::AudioProcessorParameter*, 4> shownParameters() const noexcept;

    bool pressedInMsMode = false;
    float dragRate = 0.0f;
    float lastDragY = 0.0f;
    float dragAccumulator = 0.0f;
    juce::String lastText;
    juce::Label valueText;
    juce::Label captionText;
    juce::AudioParameterBool* tripletSwitch = nullptr;
    juce::AudioParameterBool* msSwitch = nullptr;
    juce::AudioParameterFloat* timeParameter = nullptr;
    juce::AudioParameterFloat* tempoParameter = nullptr;
    std::unique_ptr<juce::Drawable> frameImage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TimeLabelComponent)
};
