/*
 * One line's MAIN PAN block: a knob bound to the line's main pan parameter, with its caption, over
 * the larger dial picture.
 */
#include "BigPanKnobBlockComponent.h"

#include "../EditorPictures.h"
#include "CaptionedBlock.h"
#include "LineBinding.h"
#include "ScrollKnobComponent.h"

#include <BinaryData.h>

BigPanKnobBlockComponent::BigPanKnobBlockComponent (AmbrelAudioProcessor* processor, bool upper)
{
    dialImage = EditorPictures::decode (BinaryData::dial_120_png, BinaryData::dial_120_pngSize);
    knobImage = EditorPictures::decode (BinaryData::knob_66_png, BinaryData::knob_66_pngSize);

    // A double-click centres the pan.
    knob = std::make_unique<ScrollKnobComponent> (knobImage.get(), LineBinding::of (*processor, upper).mainPanParam, 0.5f);
    CaptionedBlock::addWithCaption (*this, *knob, captionLabel, "MAIN PAN");
}

BigPanKnobBlockComponent::~BigPanKnobBlockComponent() = default;

void BigPanKnobBlockComponent::paint (juce::Graphics& g)
{
    // The dial sits at 0.9 of the usual inset, so an inset of 20 puts it at 18.
    const auto x = (float) ((double) CaptionedBlock::dialInset (getWidth(), getHeight()) * 0.9);
    CaptionedBlock::drawDial (g, dialImage.get(), x, getHeight());
}

void BigPanKnobBlockComponent::resized()
{
    // The last fraction is 0.15 here, against 0.2 in the AMBIENT block.
    CaptionedBlock::placeKnobAndCaption (*knob, captionLabel, getWidth(), getHeight(), 0.4f, 0.15f);
}
