/*
 * Captioned block holding one line's pan shape button. The button type is only declared here.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class AmbrelAudioProcessor;
class PanShapeButton;

// "PAN SHAPE": the line's auto-pan shape button (sine, square, ramp).
class PanShapeButtonComponent : public juce::Component
{
public:
    PanShapeButtonComponent (AmbrelAudioProcessor* processor, bool upper);
    // Declared so it can be defined where the button type is complete.
    ~PanShapeButtonComponent() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    std::unique_ptr<PanShapeButton> button;
    juce::Label captionLabel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PanShapeButtonComponent)
};
