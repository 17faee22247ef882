/*
 * Declares the AMBIENT block, built once per line panel from the processor and the upper flag.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class AmbrelAudioProcessor;
class ScrollKnobComponent;

// "AMBIENT": how much of the line goes into its reverb.
class AmbientKnobComponent : public juce::Component
{
public:
    AmbientKnobComponent (AmbrelAudioProcessor* processor, bool upper);
    ~AmbientKnobComponent() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    // Declared before knob so it is destroyed after it: the knob holds a pointer to this picture.
    std::unique_ptr<juce::Drawable> knobImage;
    std::unique_ptr<juce::Drawable> dialImage;
    std::unique_ptr<ScrollKnobComponent> knob;
    juce::Label captionLabel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AmbientKnobComponent)
};
