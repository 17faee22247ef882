/*
 * Builds the "FEED" block: a dial picture painted behind a ScrollKnobComponent that turns the
 * chosen line's feedback parameter. CaptionedBlock adds and lays out the knob and its caption.
 */
#include "FeedbackKnobComponent.h"

#include "../EditorPictures.h"
#include "CaptionedBlock.h"
#include "LineBinding.h"
#include "ScrollKnobComponent.h"

#include <BinaryData.h>

FeedbackKnobComponent::FeedbackKnobComponent (AmbrelAudioProcessor* processor, bool upper)
{
    dialImage = EditorPictures::decode (BinaryData::dial_120_png, BinaryData::dial_120_pngSize);
    knobImage = EditorPictures::decode (BinaryData::knob_66_png, BinaryData::knob_66_pngSize);
    // The knob gets only a pointer to its face picture; this block keeps the picture itself.
    knob = std::make_unique<ScrollKnobComponent> (knobImage.get(), LineBinding::of (*processor, upper).feedParam, 0.0f);
    CaptionedBlock::addWithCaption (*this, *knob, captionLabel, "FEED");
}

FeedbackKnobComponent::~FeedbackKnobComponent() = default;

void FeedbackKnobComponent::paint (juce::Graphics& g)
{
    // The dial's left edge is at 0.88 of the usual inset, slightly left of where the shared helper
    // would put it.
    const auto x = (float) ((double) CaptionedBlock::dialInset (getWidth(), getHeight()) * 0.88);
    CaptionedBlock::drawDial (g, dialImage.get(), x, getHeight());
}

void FeedbackKnobComponent::resized()
{
    CaptionedBlock::placeKnobAndCaption (*knob, captionLabel, getWidth(), getHeight(), 0.4f, 0.15f);
}
