/*
 * Builds a captioned knob block for any float parameter. It has a ring dial picture behind, a
 * ScrollKnobComponent carrying the knob picture, and the given caption text.
 */
#include "LevelRateKnobComponent.h"

#include "../EditorPictures.h"
#include "CaptionedBlock.h"
#include "ScrollKnobComponent.h"

#include <BinaryData.h>

LevelRateKnobComponent::LevelRateKnobComponent (std::string caption, juce::AudioParameterFloat* parameter)
{
    dialImage = EditorPictures::decode (BinaryData::dial_ring_80_png, BinaryData::dial_ring_80_pngSize);
    knobImage = EditorPictures::decode (BinaryData::knob_50_png, BinaryData::knob_50_pngSize);
    // The knob gets only a pointer to its face picture; this block keeps the picture itself.
    knob = std::make_unique<ScrollKnobComponent> (knobImage.get(), parameter, 0.0f);
    CaptionedBlock::addWithCaption (*this, *knob, captionLabel, juce::String (caption));
}

LevelRateKnobComponent::~LevelRateKnobComponent() = default;

void LevelRateKnobComponent::paint (juce::Graphics& g)
{
    const auto w = getWidth(), h = getHeight();
    // The dial is moved left by 0.004 of the width from the shared inset; e.g. a width of 250
    // moves it left by 1.
    const auto x = (float) ((double) w * -0.004 + (double) CaptionedBlock::dialInset (w, h));
    CaptionedBlock::drawDial (g, dialImage.get(), x, h);
}

void LevelRateKnobComponent::resized()
{
    // The shared knob-and-caption placement with this block's own two fractions.
    CaptionedBlock::placeKnobAndCaption (*knob, captionLabel, getWidth(), getHeight(), 0.38f, 0.2f);
}
