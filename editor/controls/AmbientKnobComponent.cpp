/*
 * One line's AMBIENT block: a knob bound to that line's ambient parameter through LineBinding sits
 * with its caption over a painted dial, and all of it is placed from the block's size.
 */
#include "AmbientKnobComponent.h"

#include "../EditorPictures.h"
#include "CaptionedBlock.h"
#include "LineBinding.h"
#include "ScrollKnobComponent.h"

#include <BinaryData.h>

AmbientKnobComponent::AmbientKnobComponent (AmbrelAudioProcessor* processor, bool upper)
{
    dialImage = EditorPictures::decode (BinaryData::dial_ambient_80_png, BinaryData::dial_ambient_80_pngSize);
    knobImage = EditorPictures::decode (BinaryData::knob_46_png, BinaryData::knob_46_pngSize);
    // The knob gets a raw pointer to knobImage, so the picture is decoded before the knob is made.
    knob = std::make_unique<ScrollKnobComponent> (knobImage.get(), LineBinding::of (*processor, upper).ambientParam, 0.0f);
    CaptionedBlock::addWithCaption (*this, *knob, captionLabel, "AMBIENT");
}

AmbientKnobComponent::~AmbientKnobComponent() = default;

void AmbientKnobComponent::paint (juce::Graphics& g)
{
    CaptionedBlock::drawDial (g, dialImage.get(), CaptionedBlock::dialInset (getWidth(), getHeight()), getHeight());
}

void AmbientKnobComponent::resized()
{
    CaptionedBlock::placeKnobAndCaption (*knob, captionLabel, getWidth(), getHeight(), 0.4f, 0.2f);
}
