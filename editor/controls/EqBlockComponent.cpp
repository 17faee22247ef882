/*
 * Builds the EQ section from one line's parameters and splits it into four equal quarters. The two
 * symbol buttons go on the left and the two knobs on the right.
 */
#include "EqBlockComponent.h"

#include "EqShapeButtonComponent.h"
#include "FreqRangeChangerButtonComponent.h"
#include "LevelRateKnobComponent.h"
#include "LineBinding.h"

// The captions say what the knobs do in the chain: "LEVEL" is the Q or the peak gain
// ("_Rate"), "RATE" the sweep's cycle length ("_Freq_Level").
EqBlockComponent::EqBlockComponent (AmbrelAudioProcessor* processor, bool upper)
{
    // The line's parameters are looked up once, and both knobs bind from that one lookup.
    const auto line = LineBinding::of (*processor, upper);

    levelBlock = std::make_unique<LevelRateKnobComponent> ("LEVEL", line.rateParam);
    addAndMakeVisible (*levelBlock);

    rateBlock = std::make_unique<LevelRateKnobComponent> ("RATE", line.freqLevelParam);
    addAndMakeVisible (*rateBlock);

    // The button blocks get the processor and flag and bind to their parameters themselves.
    eqShapeBlock = std::make_unique<EqShapeButtonComponent> (processor, upper);
    addAndMakeVisible (*eqShapeBlock);

    freqBlock = std::make_unique<FreqRangeChangerButtonComponent> (processor, upper);
    addAndMakeVisible (*freqBlock);
}

EqBlockComponent::~EqBlockComponent() = default;

void EqBlockComponent::paint (juce::Graphics&) {}

void EqBlockComponent::resized()
{
    // The halves are whole numbers. For example, a width of 101 gives quarters 50 wide, and the
    // last pixel column stays empty.
    const auto halfWidth = getWidth() / 2, halfHeight = getHeight() / 2;
    eqShapeBlock->setBounds (0, 0, halfWidth, halfHeight);
    freqBlock->setBounds (0, halfHeight, halfWidth, halfHeight);
    levelBlock->setBounds (halfWidth, 0, halfWidth, halfHeight);
    rateBlock->setBounds (halfWidth, halfHeight, halfWidth, halfHeight);
}
