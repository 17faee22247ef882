/*
 * One line's auto-pan section. The switch and the shape button build their own bindings from the
 * processor and the line flag, while LEVEL and RATE are generic knob blocks handed the line's
 * parameters.
 */
#include "AutoPanBlockComopnent.h"

#include "../LayoutMaths.h"
#include "LevelRateKnobComponent.h"
#include "LineBinding.h"
#include "PanShapeButtonComponent.h"
#include "PanSwitchComponent.h"

// "LEVEL" is the pan depth ("_Shape"), "RATE" the pan's cycle length ("_Pan_Level").
AutoPanBlockComopnent::AutoPanBlockComopnent (AmbrelAudioProcessor* processor, bool upper)
{
    // Taken once and shared by both knob blocks.
    const auto line = LineBinding::of (*processor, upper);

    panSwitchBlock = std::make_unique<PanSwitchComponent> (processor, upper);
    addAndMakeVisible (*panSwitchBlock);

    panShapeBlock = std::make_unique<PanShapeButtonComponent> (processor, upper);
    addAndMakeVisible (*panShapeBlock);

    levelBlock = std::make_unique<LevelRateKnobComponent> ("LEVEL", line.shapeParam);
    addAndMakeVisible (*levelBlock);

    rateBlock = std::make_unique<LevelRateKnobComponent> ("RATE", line.panLevelParam);
    addAndMakeVisible (*rateBlock);
}

AutoPanBlockComopnent::~AutoPanBlockComopnent() = default;

// Draws nothing; the four children paint themselves.
void AutoPanBlockComopnent::paint (juce::Graphics&) {}

void AutoPanBlockComopnent::resized()
{
    const auto w = getWidth(), h = getHeight();
    // Left column: switch above shape; right column: LEVEL above RATE. A 200 × 100 block gives
    // four 100 × 50 cells.
    const auto halfWidth = w / 2, halfHeight = h / 2;
    panSwitchBlock->setBounds (0, 0, halfWidth, LayoutMaths::bySingle (0.5f, h));
    panShapeBlock->setBounds (0, LayoutMaths::byDouble (0.5, h), halfWidth, halfHeight);
    levelBlock->setBounds (halfWidth, 0, halfWidth, halfHeight);
    rateBlock->setBounds (halfWidth, halfHeight, halfWidth, halfHeight);
}
