#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class AmbrelAudioProcessor;
class ByPassComponent;
class FaderBackground;

// The chain column of a line panel: the "WET / DRY" fader with the line's "BYPASS" lamp below.
class DWB_Wrapper : public juce::Component
{
public:
    DWB_Wrapper (AmbrelAudioProcessor* processor, bool upper);
    ~DWB_Wrapper() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    juce::Label captionLabel;
    std::unique_ptr<ByPassComponent> bypassButton;
    std::unique_ptr<FaderBackground> fader;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DWB_Wrapper)
};
