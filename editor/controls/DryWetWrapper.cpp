/*
 * Builds the master dry/wet track: the slot picture painted over the full height, the cap placed
 * from the mix parameter, and a caption turned to read downwards. The cap gets the track's pointer
 * because its travel comes from the track's height.
 */
#include "DryWetWrapper.h"

#include "../../processor/PluginProcessor.h"
#include "../LayoutMaths.h"
#include "../SpecialFont.h"
#include "../EditorPictures.h"
#include "DryWetKnob.h"
#include "FaderCap.h"

#include <BinaryData.h>

DryWetWrapper::DryWetWrapper (AmbrelAudioProcessor* processorToUse)
    : processor (processorToUse)
{
    captionLabel = std::make_unique<juce::Label>();
    trackImage = EditorPictures::decode (BinaryData::main_fader_track_png, BinaryData::main_fader_track_pngSize);

    // The cap is given `this`, so it can read the track's height whenever it places itself.
    knob = std::make_unique<DryWetKnob> (processor, this);
    addAndMakeVisible (*knob);

    captionLabel->setJustificationType (juce::Justification::centred);
    captionLabel->setColour (juce::Label::textColourId, juce::Colour (0xff6e6e6e));
    captionLabel->setText ("W E T  /  D R Y", juce::dontSendNotification);
    // The label takes no clicks, for itself or its children, so a click on the turned caption
    // falls through to the track.
    captionLabel->setInterceptsMouseClicks (false, false);
    addAndMakeVisible (*captionLabel);
}

DryWetWrapper::~DryWetWrapper() = default;

void DryWetWrapper::paint (juce::Graphics& g)
{
    // 62 : 239, the track picture's aspect, over the full height.
    const auto h = (float) getHeight();
    // For example, h = 239 gives a picture 62 wide, centred across the track.
    const auto w = 0.259414226f * h;
    EditorPictures::drawFilling (g, trackImage.get(), { ((float) getWidth() - w) * 0.5f, 0.0f, w, h });
}

void DryWetWrapper::resized()
{
    const auto width = getWidth();
    const auto height = getHeight();

    // The cap is placed again from the parameter's current value on every layout of the track.
    knob->setBounds (FaderCap::boundsInTrack (*processor->mainMixParam, mainFaderTravel, capHeightFraction, width, height));

    // Turned a quarter clockwise about the track's centre, the caption's line runs downwards
    // at x = W / 2 + 0.24 × H, to the right of the slot.
    captionLabel->setTransform (
        juce::AffineTransform::rotation (juce::MathConstants<float>::halfPi, 0.5f * (float) width, 0.5f * (float) height));
    // The caption font is 0.07 of the track's height.
    captionLabel->setFont (juce::Font (SpecialFont::getFont()).withHeight (0.07f * (float) height));
    // The label's centre (W / 2, 0.26 × H) lands at (W / 2 + 0.24 × H, H / 2) after the turn. Its
    // width W therefore runs down that line, centred on the track's middle height.
    captionLabel->setBounds (
        juce::Rectangle<int> (0, LayoutMaths::byDouble (0.16, height), width, LayoutMaths::bySingle (0.2f, height)));
}
