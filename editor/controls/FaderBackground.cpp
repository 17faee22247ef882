/*
 * Paints a line fader's track picture and owns its cap. On every resize it places the cap at the
 * position of the line's current mix value, so the cap shows that value at any size.
 */
#include "FaderBackground.h"

#include "../../processor/PluginProcessor.h"
#include "../EditorPictures.h"
#include "FaderCap.h"
#include "FaderComponent.h"

#include <BinaryData.h>

FaderBackground::FaderBackground (AmbrelAudioProcessor* processorToUse, bool isUpper)
    : upper (isUpper),
      trackImage (EditorPictures::decode (BinaryData::line_fader_track_png, BinaryData::line_fader_track_pngSize)),
      processor (processorToUse)
{
    // The cap is given this track so it can read the track's height, which sets the cap's travel.
    fader = std::make_unique<FaderComponent> (processor, upper, this);
    addAndMakeVisible (*fader);
}

FaderBackground::~FaderBackground() = default;

void FaderBackground::paint (juce::Graphics& g)
{
    EditorPictures::drawFilling (g, trackImage.get(), getLocalBounds().toFloat());
}

void FaderBackground::resized()
{
    const auto& mix = upper ? *processor->upperMixParam : *processor->lowerMixParam;
    fader->setBounds (FaderCap::boundsInTrack (mix, lineFaderTravel, capHeightFraction, getWidth(), getHeight()));
}
