/*
 * Implements the master dry/wet fader cap. Press, drag and placement are handed to FaderCap, and
 * the track's height sets how far the cap travels. Outside changes go to FaderCap along with the
 * pending-placement flag. A timer tick then reruns resized(), which places the cap again through
 * placeIfPending.
 */
#include "DryWetKnob.h"

#include "../../processor/PluginProcessor.h"
#include "BoundControl.h"
#include "../EditorPictures.h"
#include "DryWetWrapper.h"
#include "FaderCap.h"

#include <BinaryData.h>

DryWetKnob::DryWetKnob (AmbrelAudioProcessor* processorToUse, DryWetWrapper* owningTrack)
    : capImage (EditorPictures::decode (BinaryData::main_fader_cap_png, BinaryData::main_fader_cap_pngSize)),
      processor (processorToUse),
      track (owningTrack)
{
    // The listener is registered here and removed in the destructor, so the parameter never calls
    // a destroyed cap.
    BoundControl::listen (mixParameter(), *this);
}

DryWetKnob::~DryWetKnob()
{
    BoundControl::stopListening (mixParameter(), *this);
}

void DryWetKnob::mouseDown (const juce::MouseEvent& event)
{
    FaderCap::press (gesture, mixParameter(), grabY, event);
}

void DryWetKnob::mouseDrag (const juce::MouseEvent& event)
{
    // The cap's own height is not used here; the travel comes from the track's current height.
    FaderCap::drag (gesture, *this, mixParameter(), mainFaderTravel, track->getHeight(), grabY, event);
}

void DryWetKnob::mouseUp (const juce::MouseEvent&)
{
    gesture.end();
}

void DryWetKnob::paint (juce::Graphics& g)
{
    // 61 : 47, the cap picture's aspect.
    const auto h = 0.8f * (float) getHeight();
    // For example, a cap 50 high gives a picture 40 high and about 51.9 wide, starting 10 down.
    const auto w = 1.2978723f * h;
    EditorPictures::drawFilling (g, capImage.get(), { ((float) getWidth() - w) * 0.5f, 0.2f * (float) getHeight(), w, h });
}

void DryWetKnob::resized()
{
    // resized() ignores its own bounds. It hands FaderCap the pending flag, which decides whether
    // the cap is moved.
    FaderCap::placeIfPending (*this, mixParameter(), mainFaderTravel, track->getHeight(), placementPending);
}

void DryWetKnob::parameterValueChanged (int, float)
{
    FaderCap::noteOutsideChange (gesture, placementPending, *this);
}

// Gesture notifications are ignored; outside value changes are handled only through
// parameterValueChanged.
void DryWetKnob::parameterGestureChanged (int, bool) {}

void DryWetKnob::timerCallback()
{
    BoundControl::runUpdate (*this, [this] { resized(); });
}

juce::AudioParameterFloat& DryWetKnob::mixParameter() const noexcept
{
    // The pointer is dereferenced without a check, so the processor must outlive the cap.
    return *processor->mainMixParam;
}
