#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class AmbrelAudioProcessor;
class LevelRateKnobComponent;
class PanShapeButtonComponent;
class PanSwitchComponent;

// The auto-pan section of a line panel, two by two: "AUTOPAN" above "PAN SHAPE", "LEVEL" above
// "RATE".
class AutoPanBlockComopnent : public juce::Component
{
public:
    AutoPanBlockComopnent (AmbrelAudioProcessor* processor, bool upper);
    ~AutoPanBlockComopnent() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    std::unique_ptr<PanSwitchComponent> panSwitchBlock;
    std::unique_ptr<PanShapeButtonComponent> panShapeBlock;
    std::unique_ptr<LevelRateKnobComponent> rateBlock;
    std::unique_ptr<LevelRateKnobComponent> levelBlock;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AutoPanBlockComopnent)
};
