#include "BigControlWrapper.h"

#include "../LayoutMaths.h"
#include "AutoGainButton.h"
#include "BigBypassButton.h"
#include "DryWetWrapper.h"

BigControlWrapper::BigControlWrapper (AmbrelAudioProcessor* processorToUse)
    : processor (processorToUse)
{
    // Bottom to top: the bypass lamp, the fader, the auto-gain lamp.
    bypassButton = std::make_unique<BigBypassButton> (processor);
    addAndMakeVisible (*bypassButton);

    dryWet = std::make_unique<DryWetWrapper> (processor);
    addAndMakeVisible (*dryWet);

    autogainButton = std::make_unique<AutoGainButton> (processor);
    addAndMakeVisible (*autogainButton);
}

BigControlWrapper::~BigControlWrapper() = default;

void BigControlWrapper::paint (juce::Graphics&)
{
}

void BigControlWrapper::resized()
{
    const auto width = getWidth();
    const auto height = getHeight();
    const auto row = LayoutMaths::truncS (0.2f, height);

    // The auto-gain lamp reaches 0.02 × H below the column; the excess is clipped.
    bypassButton->setBounds (LayoutMaths::fullWidthRow (width, 0, row));
    dryWet->setBounds (LayoutMaths::fullWidthRow (width, row, LayoutMaths::truncS (0.6f, height)));
    autogainButton->setBounds (LayoutMaths::fullWidthRow (width, LayoutMaths::truncS (0.82f, height), row));
}
