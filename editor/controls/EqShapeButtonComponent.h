#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class AmbrelAudioProcessor;
class EqShapeButton;

// "EQ SHAPE": the line's EQ shape button (off, low-pass, peak, high-pass).
class EqShapeButtonComponent : public juce::Component
{
public:
    EqShapeButtonComponent (AmbrelAudioProcessor* processor, bool upper);
    ~EqShapeButtonComponent() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    std::unique_ptr<EqShapeButton> button;
    juce::Label captionLabel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EqShapeButtonComponent)
};
