#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class AmbrelAudioProcessor;
class DryWetKnob;

// The track of the master column's dry/wet fader: the slot picture, the cap, and the caption
// "W E T  /  D R Y" turned a quarter to read downwards beside the track.
class DryWetWrapper : public juce::Component
{
public:
    explicit DryWetWrapper (AmbrelAudioProcessor* processor);
    ~DryWetWrapper() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    float capHeightFraction = 0.2f;
    std::unique_ptr<juce::Drawable> trackImage;
    std::unique_ptr<DryWetKnob> knob;
    AmbrelAudioProcessor* processor;
    std::unique_ptr<juce::Label> captionLabel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DryWetWrapper)
};
