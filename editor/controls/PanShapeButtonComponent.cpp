/*
 * Builds the pan shape button for the chosen line, upper or lower, and lays it out with its
 * caption as a round button block.
 */
#include "PanShapeButtonComponent.h"

#include "CaptionedBlock.h"
#include "LineBinding.h"
#include "PanShapeButton.h"

PanShapeButtonComponent::PanShapeButtonComponent (AmbrelAudioProcessor* processor, bool upper)
{
    button = std::make_unique<PanShapeButton> (LineBinding::of (*processor, upper).panShapeParam);
    CaptionedBlock::addWithCaption (*this, *button, captionLabel, "PAN SHAPE");
}

// Defined here, where PanShapeButton is complete, so the unique_ptr can delete it.
PanShapeButtonComponent::~PanShapeButtonComponent() = default;

void PanShapeButtonComponent::paint (juce::Graphics&) {}

void PanShapeButtonComponent::resized()
{
    CaptionedBlock::placeRoundButtonAndCaption (*button, captionLabel, getWidth(), getHeight());
}
