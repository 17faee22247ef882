/*
 * Declares the MAIN PAN block, built per line from the processor and the upper flag.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class AmbrelAudioProcessor;
class ScrollKnobComponent;

// "MAIN PAN": the line's stereo position, centred by a double-click.
class BigPanKnobBlockComponent : public juce::Component
{
public:
    BigPanKnobBlockComponent (AmbrelAudioProcessor* processor, bool upper);
    ~BigPanKnobBlockComponent() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    // Declared before knob, which holds a pointer to it, so the knob is destroyed first.
    std::unique_ptr<juce::Drawable> knobImage;
    std::unique_ptr<juce::Drawable> dialImage;
    std::unique_ptr<ScrollKnobComponent> knob;
    juce::Label captionLabel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BigPanKnobBlockComponent)
};
