/*
 * A line panel's green BYPASS lamp, bound to the upper or lower line's bypass switch. A press that
 * counts inside the line bypass box flips it within a change gesture that the release closes.
 * Outside changes repaint it through a one-shot timer.
 */
#include "ByPassComponent.h"

#include "../../processor/PluginProcessor.h"
#include "BoundControl.h"
#include "../EditorPictures.h"
#include "LampToggle.h"

#include <BinaryData.h>

ByPassComponent::ByPassComponent (AmbrelAudioProcessor* processorToUse, bool isUpper)
    : upper (isUpper),
      onImage (EditorPictures::decode (BinaryData::lamp_green_on_png, BinaryData::lamp_green_on_pngSize)),
      offImage (EditorPictures::decode (BinaryData::lamp_green_off_png, BinaryData::lamp_green_off_pngSize)),
      captionLabel (std::make_unique<juce::Label>()),
      processor (processorToUse)
{
    LampToggle::setUpCaption (*captionLabel, "BYPASS");
    addAndMakeVisible (*captionLabel);

    BoundControl::listen (switchParameter(), *this);
}

ByPassComponent::~ByPassComponent()
{
    BoundControl::stopListening (switchParameter(), *this);
}

void ByPassComponent::mouseDown (const juce::MouseEvent& event)
{
    if (! LampToggle::pressCounts (event, *this, LampToggle::lineBypassBox))
        return;

    LampToggle::press (gesture, switchParameter());
    repaint();
}

void ByPassComponent::mouseUp (const juce::MouseEvent&)
{
    gesture.end();
}

void ByPassComponent::paint (juce::Graphics& g)
{
    // A square of 0.7 × H, centred across and starting at 0.3 × H, so it ends at the bottom edge:
    // a 100 × 50 component gives a 35-pixel lamp at (32.5, 15).
    const auto side = 0.7f * (float) getHeight();
    const juce::Rectangle<float> lamp { ((float) getWidth() - side) * 0.5f, 0.3f * (float) getHeight(), side, side };
    LampToggle::drawLamp (g, switchParameter(), *onImage, *offImage, lamp);
}

void ByPassComponent::resized()
{
    LampToggle::layOutCaption (*captionLabel, getWidth(), getHeight(), 0.3f);
}

void ByPassComponent::parameterValueChanged (int, float)
{
    BoundControl::scheduleUpdate (*this);
}

void ByPassComponent::parameterGestureChanged (int, bool) {}

void ByPassComponent::timerCallback()
{
    BoundControl::runUpdate (*this, [this] { repaint(); });
}

juce::AudioParameterBool& ByPassComponent::switchParameter() const noexcept
{
    // upper is fixed at construction, so the button stays on one line's switch; the processor must
    // outlive it.
    return upper ? *processor->upperIsBypassParam : *processor->lowerIsBypassParam;
}
