/*
 * Builds the DELAY WET block: one knob bound to the line's delay-wet parameter, sized from the
 * block's width, with its caption across the top.
 */
#include "DryWetknobComponent.h"

#include "../EditorPictures.h"
#include "../LayoutMaths.h"
#include "CaptionedBlock.h"
#include "LineBinding.h"
#include "PanelCaption.h"
#include "ScrollKnobComponent.h"

#include <BinaryData.h>

DryWetknobComponent::DryWetknobComponent (AmbrelAudioProcessor* processor, bool upper)
{
    // The block owns the face picture and hands the knob a raw pointer. The knob is declared after
    // the picture, so it is destroyed first.
    knobImage = EditorPictures::decode (BinaryData::knob_44_png, BinaryData::knob_44_pngSize);
    knob = std::make_unique<ScrollKnobComponent> (knobImage.get(), LineBinding::of (*processor, upper).delayWetParam, 0.0f);
    CaptionedBlock::addWithCaption (*this, *knob, captionLabel, "DELAY WET");
}

DryWetknobComponent::~DryWetknobComponent() = default;

void DryWetknobComponent::paint (juce::Graphics&) {}

// The knob is a third of the block's width, so it keeps its size in the short lower block.
void DryWetknobComponent::resized()
{
    const auto w = getWidth(), h = getHeight();
    // For example, w = 100 gives a side of about 33 at x = 33.
    const auto side = LayoutMaths::doubleAsSingle (0.33, w);
    knob->setBounds ((int) (((float) w - side) * 0.5f), LayoutMaths::byDouble (0.22, h), (int) side, (int) side);
    // The caption font is a quarter of the block's height.
    PanelCaption::placeAtTop (captionLabel, w, h, 0.25f, 0.2f);
}
