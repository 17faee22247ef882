#pragma once

#include "OpenGesture.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <memory>

class AmbrelAudioProcessor;
class FaderBackground;

// The cap of a delay line's wet/dry fader, driving "Upper_Mix" (line 1) or "Lower_Mix"
// (line 2): top 1, bottom 0, with a small overshoot past both ends of the track.
class FaderComponent : public juce::Component,
                       public juce::AudioProcessorParameter::Listener,
                       private juce::Timer
{
public:
    // `track` owns the cap; its height gives the cap's travel.
    FaderComponent (AmbrelAudioProcessor* processor, bool upper, FaderBackground* track);
    ~FaderComponent() override;

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    void resized() override;
    void parameterValueChanged (int parameterIndex, float newValue) override;
    void parameterGestureChanged (int parameterIndex, bool gestureIsStarting) override;

private:
    void timerCallback() override;

    juce::AudioParameterFloat& mixParameter() const noexcept;

    bool upper;
    std::atomic<bool> placementPending { true };
    OpenGesture gesture { *this };
    float grabY = 0.0f;
    std::unique_ptr<juce::Drawable> capImage;
    FaderBackground* track;
    AmbrelAudioProcessor* processor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FaderComponent)
};
