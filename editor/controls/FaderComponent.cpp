/*
 * Implements the line fader's cap. Mouse events go to FaderCap along with the line's mix parameter
 * and the owning track's height. Parameter notifications from any thread become a pending
 * placement, and the timer's update reruns resized, which moves the cap only when a placement is
 * pending. placementPending starts true, so the first layout places the cap.
 */
#include "FaderComponent.h"

#include "../../processor/PluginProcessor.h"
#include "BoundControl.h"
#include "../EditorPictures.h"
#include "FaderBackground.h"
#include "FaderCap.h"

#include <BinaryData.h>

FaderComponent::FaderComponent (AmbrelAudioProcessor* processorToUse, bool isUpper, FaderBackground* owningTrack)
    : upper (isUpper),
      capImage (EditorPictures::decode (BinaryData::line_fader_cap_png, BinaryData::line_fader_cap_pngSize)),
      track (owningTrack),
      processor (processorToUse)
{
    BoundControl::listen (mixParameter(), *this);
}

FaderComponent::~FaderComponent()
{
    BoundControl::stopListening (mixParameter(), *this);
}

void FaderComponent::mouseDown (const juce::MouseEvent& event)
{
    FaderCap::press (gesture, mixParameter(), grabY, event);
}

void FaderComponent::mouseDrag (const juce::MouseEvent& event)
{
    // The travel is bounded by the track's height, not the cap's; the track owns the cap, so the
    // pointer stays valid for the cap's life.
    FaderCap::drag (gesture, *this, mixParameter(), lineFaderTravel, track->getHeight(), grabY, event);
}

void FaderComponent::mouseUp (const juce::MouseEvent&)
{
    // Closes the gesture wherever the pointer is; later drags do nothing until the next press.
    gesture.end();
}

void FaderComponent::paint (juce::Graphics& g)
{
    // 37 : 33, the cap picture's aspect, over the cap's full height.
    const auto h = (float) getHeight();
    const auto w = 1.1212121f * h;
    // Centred across; the picture may be wider or narrower than the cap and then spills over or
    // leaves margins at the sides.
    EditorPictures::drawFilling (g, capImage.get(), { ((float) getWidth() - w) * 0.5f, 0.0f, w, h });
}

void FaderComponent::resized()
{
    // Runs both on layout and from the timer, but moves the cap only when a placement was marked,
    // so ordinary resizes keep a dragged position.
    FaderCap::placeIfPending (*this, mixParameter(), lineFaderTravel, track->getHeight(), placementPending);
}

void FaderComponent::parameterValueChanged (int, float)
{
    // Ignored while the cap is held; otherwise it marks a placement and schedules this cap's
    // timer.
    FaderCap::noteOutsideChange (gesture, placementPending, *this);
}

void FaderComponent::parameterGestureChanged (int, bool) {}

void FaderComponent::timerCallback()
{
    // The update reuses resized, so there is only one placement path.
    BoundControl::runUpdate (*this, [this] { resized(); });
}

juce::AudioParameterFloat& FaderComponent::mixParameter() const noexcept
{
    // Relies on both mix members of the processor being set.
    return upper ? *processor->upperMixParam : *processor->lowerMixParam;
}
