#include "TimeBlockComponent.h"

#include "../LayoutMaths.h"
#include "TimeKnobComponent.h"
#include "TimeLabelComponent.h"
#include "TimeTypeSwitcherComponent.h"

// The readout is added after the knob pair, so it lies above it where they meet.
TimeBlockComponent::TimeBlockComponent (AmbrelAudioProcessor* processor, bool upper)
{
    timeKnob = std::make_unique<TimeKnobComponent> (processor, upper);
    addAndMakeVisible (*timeKnob);

    timeReadout = std::make_unique<TimeLabelComponent> (processor, upper);
    addAndMakeVisible (*timeReadout);

    modeSwitcher = std::make_unique<TimeTypeSwitcherComponent> (processor, upper);
    addAndMakeVisible (*modeSwitcher);
}

TimeBlockComponent::~TimeBlockComponent() = default;

void TimeBlockComponent::paint (juce::Graphics&) {}

// The knob pair is a square of 0.75 × H, the mode column takes the rest of the width, and the
// readout starts above the block's top edge, as wide as its 73 : 39 frame for half its height.
void TimeBlockComponent::resized()
{
    const auto w = getWidth(), h = getHeight();
    const auto side = LayoutMaths::inSingle (0.75f, h);

    modeSwitcher->setBounds ((int) side, 0, (int) ((float) w - side), h);
    timeKnob->setBounds (0, LayoutMaths::bySingle (0.26f, h), (int) side, (int) side);
    timeReadout->setBounds (LayoutMaths::bySingle (0.2f, h), LayoutMaths::bySingle (-0.11f, h),
                            LayoutMaths::bySingle (1.87179482f * 0.2f, h), LayoutMaths::bySingle (0.4f, h));
}
