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

void BigControlWrapper::paint (juce::Graphics&) {}

void BigControlWrapper::resized()
{
    const auto width = getWidth();
    const auto height = getHeight();
    const auto row = LayoutMaths::bySingle (0.2f, height);

    // The auto-gain lamp reaches 0.02 × H below the column; the excess is clipped.
    bypassButton->setBounds (juce::Rectangle<int> (0, 0, width, row));
    dryWet->setBounds (juce::Rectangle<int> (0, row, width, LayoutMaths::bySingle (0.6f, height)));
    autogainButton->setBounds (juce::Rectangle<int> (0, LayoutMaths::bySingle (0.82f, height), width, row));
}
