#pragma once

#include "OpenGesture.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <memory>

class AmbrelAudioProcessor;
class DryWetWrapper;

// The cap of the master column's dry/wet fader, driving "Main_Mix": top 1, bottom 0. Its picture
// fills the lower four fifths of the cap, so at the top overshoot the visible cap meets the
// track's top edge.
class DryWetKnob : public juce::Component,
                   public juce::AudioProcessorParameter::Listener,
                   private juce::Timer
{
public:
    // `track` owns the cap; its height gives the cap's travel.
    DryWetKnob (AmbrelAudioProcessor* processor, DryWetWrapper* track);
    ~DryWetKnob() override;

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

    std::atomic<bool> placementPending { true };
    OpenGesture gesture { *this };
    float grabY = 0.0f;
    std::unique_ptr<juce::Drawable> capImage;
    AmbrelAudioProcessor* processor;
    DryWetWrapper* track;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DryWetKnob)
};
