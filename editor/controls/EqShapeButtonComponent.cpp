/*
 * Builds the captioned "EQ SHAPE" block around one EqShapeButton bound to the chosen line's EQ
 * shape parameter, and lays the round button and its caption out on every resize.
 */
#include "EqShapeButtonComponent.h"

#include "CaptionedBlock.h"
#include "EqShapeButton.h"
#include "LineBinding.h"

EqShapeButtonComponent::EqShapeButtonComponent (AmbrelAudioProcessor* processor, bool upper)
{
    button = std::make_unique<EqShapeButton> (LineBinding::of (*processor, upper).freqEQShapeParam);
    CaptionedBlock::addWithCaption (*this, *button, captionLabel, "EQ SHAPE");
}

EqShapeButtonComponent::~EqShapeButtonComponent() = default;

// Nothing of its own to draw; the button and caption paint themselves.
void EqShapeButtonComponent::paint (juce::Graphics&) {}

void EqShapeButtonComponent::resized()
{
    CaptionedBlock::placeRoundButtonAndCaption (*button, captionLabel, getWidth(), getHeight());
}
