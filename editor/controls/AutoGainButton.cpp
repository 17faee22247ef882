/*
 * The master column's AUTOGAIN lamp, bound to isAutogainParam. A press that counts inside the
 * master lamp box flips the switch within a change gesture, and the release closes that gesture.
 * Outside changes repaint the lamp once BoundControl's one-shot timer fires on the message thread,
 * and each paint reads the parameter afresh.
 */
#include "AutoGainButton.h"

#include "../../processor/PluginProcessor.h"
#include "BoundControl.h"
#include "../EditorPictures.h"
#include "LampToggle.h"

#include <BinaryData.h>

AutoGainButton::AutoGainButton (AmbrelAudioProcessor* processorToUse)
    : onImage (EditorPictures::decode (BinaryData::lamp_big_on_png, BinaryData::lamp_big_on_pngSize)),
      offImage (EditorPictures::decode (BinaryData::lamp_big_off_png, BinaryData::lamp_big_off_pngSize)),
      captionLabel (std::make_unique<juce::Label>()),
      processor (processorToUse)
{
    LampToggle::setUpCaption (*captionLabel, "AUTOGAIN");
    addAndMakeVisible (*captionLabel);

    // Last in the constructor: processor must already be set, because switchParameter reads
    // through it.
    BoundControl::listen (switchParameter(), *this);
}

AutoGainButton::~AutoGainButton()
{
    // First in the destructor, so no notification reaches a half-destroyed button.
    BoundControl::stopListening (switchParameter(), *this);
}

void AutoGainButton::mouseDown (const juce::MouseEvent& event)
{
    if (! LampToggle::pressCounts (event, *this, LampToggle::masterLampBox))
        return;

    LampToggle::press (gesture, switchParameter());
    repaint();
}

void AutoGainButton::mouseUp (const juce::MouseEvent&)
{
    gesture.end();
}

void AutoGainButton::paint (juce::Graphics& g)
{
    LampToggle::drawLamp (g, switchParameter(), *onImage, *offImage, LampToggle::masterLampArea (getWidth(), getHeight()));
}

void AutoGainButton::resized()
{
    LampToggle::layOutCaption (*captionLabel, getWidth(), getHeight(), 0.2f);
}

void AutoGainButton::timerCallback()
{
    BoundControl::runUpdate (*this, [this] { repaint(); });
}

void AutoGainButton::parameterValueChanged (int, float)
{
    BoundControl::scheduleUpdate (*this);
}

// Gestures change nothing on screen.
void AutoGainButton::parameterGestureChanged (int, bool) {}

juce::AudioParameterBool& AutoGainButton::switchParameter() const noexcept
{
    return *processor->isAutogainParam;
}
