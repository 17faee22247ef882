/*
 * Captioned block holding one line's auto-pan lamp. The lamp type is only declared here.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class AmbrelAudioProcessor;
class PanSwitch;

// "AUTOPAN": the line's auto-pan on/off lamp.
class PanSwitchComponent : public juce::Component
{
public:
    PanSwitchComponent (AmbrelAudioProcessor* processor, bool upper);
    // Defined out of line, where PanSwitch is complete, so the unique_ptr can delete it.
    ~PanSwitchComponent() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    std::unique_ptr<PanSwitch> button;
    juce::Label captionLabel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PanSwitchComponent)
};
