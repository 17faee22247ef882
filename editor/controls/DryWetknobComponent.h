#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class AmbrelAudioProcessor;
class ScrollKnobComponent;

// "DELAY WET": the small knob under FEED that sets the delay's wet share. No dial.
class DryWetknobComponent : public juce::Component
{
public:
    DryWetknobComponent (AmbrelAudioProcessor* processor, bool upper);
    ~DryWetknobComponent() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    std::unique_ptr<juce::Drawable> knobImage;
    std::unique_ptr<ScrollKnobComponent> knob;
    juce::Label captionLabel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DryWetknobComponent)
};
