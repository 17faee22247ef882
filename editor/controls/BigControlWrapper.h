#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class AmbrelAudioProcessor;
class AutoGainButton;
class BigBypassButton;
class DryWetWrapper;

// The master column at the editor's right: the main "BYPASS" lamp on top, the main dry/wet
// fader, and the "AUTOGAIN" lamp below.
class BigControlWrapper : public juce::Component
{
public:
    explicit BigControlWrapper (AmbrelAudioProcessor* processor);
    ~BigControlWrapper() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    std::unique_ptr<BigBypassButton> bypassButton;
    std::unique_ptr<AutoGainButton> autogainButton;
    std::unique_ptr<DryWetWrapper> dryWet;
    AmbrelAudioProcessor* processor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BigControlWrapper)
};
