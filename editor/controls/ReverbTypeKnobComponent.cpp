/*
 * Builds the TYPE block: it decodes a dial picture and a knob face, binds a stepped knob to the
 * line's type parameter, and adds a caption. Paint draws the dial behind the knob, and resized
 * places the knob and caption through the shared layout helper.
 */
#include "ReverbTypeKnobComponent.h"

#include "../EditorPictures.h"
#include "DividedScrollKnobComponent.h"
#include "CaptionedBlock.h"
#include "LineBinding.h"

#include <BinaryData.h>

ReverbTypeKnobComponent::ReverbTypeKnobComponent (AmbrelAudioProcessor* processor, bool upper)
{
    dialImage = EditorPictures::decode (BinaryData::dial_type_80_png, BinaryData::dial_type_80_pngSize);
    knobImage = EditorPictures::decode (BinaryData::knob_46_png, BinaryData::knob_46_pngSize);
    // Eight positions for the eight responses, over the same 280.5 degree sweep the continuous
    // knob uses; the knob only borrows the face through a raw pointer.
    knob =
        std::make_unique<DividedScrollKnobComponent> (knobImage.get(), LineBinding::of (*processor, upper).typeParam, 8, 280.5f);
    CaptionedBlock::addWithCaption (*this, *knob, captionLabel, "TYPE");
}

// The knob goes first (it is declared last): it holds the face.
ReverbTypeKnobComponent::~ReverbTypeKnobComponent() = default;

void ReverbTypeKnobComponent::paint (juce::Graphics& g)
{
    CaptionedBlock::drawDial (g, dialImage.get(), CaptionedBlock::dialInset (getWidth(), getHeight()), getHeight());
}

void ReverbTypeKnobComponent::resized()
{
    CaptionedBlock::placeKnobAndCaption (*knob, captionLabel, getWidth(), getHeight(), 0.4f, 0.2f);
}
