/*
 * Lamp-style switch driving a line's boolean parameter. A press opens a gesture only inside the
 * counted box, and the release closes it. Value changes schedule a repaint through the timer.
 */
#include "PanSwitch.h"

#include "BoundControl.h"
#include "../EditorPictures.h"
#include "LampToggle.h"

#include <BinaryData.h>

PanSwitch::PanSwitch (juce::AudioParameterBool* parameterToDrive)
    : onImage (EditorPictures::decode (BinaryData::lamp_red_on_png, BinaryData::lamp_red_on_pngSize)),
      offImage (EditorPictures::decode (BinaryData::lamp_red_off_png, BinaryData::lamp_red_off_pngSize)),
      parameter (parameterToDrive)
{
    BoundControl::listen (*parameter, *this);
}

PanSwitch::~PanSwitch()
{
    BoundControl::stopListening (*parameter, *this);
}

void PanSwitch::mouseDown (const juce::MouseEvent& event)
{
    // The lamp shows the change through its own listener's update.
    if (LampToggle::pressCounts (event, *this, LampToggle::panSwitchBox))
        LampToggle::press (gesture, *parameter);
}

void PanSwitch::mouseUp (const juce::MouseEvent&)
{
    // This runs on every release, including one after a press outside the box. end does nothing
    // when no gesture was opened.
    gesture.end();
}

void PanSwitch::paint (juce::Graphics& g)
{
    LampToggle::drawLamp (g, *parameter, *onImage, *offImage, getLocalBounds().toFloat());
}

void PanSwitch::resized() {}

void PanSwitch::parameterValueChanged (int, float)
{
    BoundControl::scheduleUpdate (*this);
}

void PanSwitch::parameterGestureChanged (int, bool) {}

void PanSwitch::timerCallback()
{
    BoundControl::runUpdate (*this, [this] { repaint(); });
}
