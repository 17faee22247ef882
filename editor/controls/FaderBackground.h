#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class AmbrelAudioProcessor;
class FaderComponent;

// The track of a delay line's wet/dry fader: the track plate picture and the cap.
class FaderBackground : public juce::Component
{
public:
    // `upper`: line 1 ("Upper_Mix"), else line 2 ("Lower_Mix").
    FaderBackground (AmbrelAudioProcessor* processor, bool upper);
    ~FaderBackground() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    bool upper;
    float capHeightFraction = 0.3f;
    std::unique_ptr<juce::Drawable> trackImage;
    std::unique_ptr<FaderComponent> fader;
    AmbrelAudioProcessor* processor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FaderBackground)
};
