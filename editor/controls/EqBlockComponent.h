#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class AmbrelAudioProcessor;
class EqShapeButtonComponent;
class FreqRangeChangerButtonComponent;
class LevelRateKnobComponent;

// The EQ section of a line panel, two by two: "EQ SHAPE" above "FREQ", "LEVEL" above "RATE".
class EqBlockComponent : public juce::Component
{
public:
    EqBlockComponent (AmbrelAudioProcessor* processor, bool upper);
    ~EqBlockComponent() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    std::unique_ptr<LevelRateKnobComponent> rateBlock;
    std::unique_ptr<LevelRateKnobComponent> levelBlock;
    std::unique_ptr<EqShapeButtonComponent> eqShapeBlock;
    std::unique_ptr<FreqRangeChangerButtonComponent> freqBlock;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EqBlockComponent)
};
