/*
 * The main BYPASS lamp, bound to Main_is_Bypass through BoundControl and LampToggle. Each paint
 * reads the parameter, and the view follows outside changes through a one-shot timer.
 */
#include "BigBypassButton.h"

#include "../../processor/PluginProcessor.h"
#include "BoundControl.h"
#include "../EditorPictures.h"
#include "LampToggle.h"

#include <BinaryData.h>

BigBypassButton::BigBypassButton (AmbrelAudioProcessor* processorToUse)
    : onImage (EditorPictures::decode (BinaryData::lamp_big_on_png, BinaryData::lamp_big_on_pngSize)),
      offImage (EditorPictures::decode (BinaryData::lamp_big_off_png, BinaryData::lamp_big_off_pngSize)),
      captionLabel (std::make_unique<juce::Label>()),
      processor (processorToUse)
{
    LampToggle::setUpCaption (*captionLabel, "BYPASS");
    addAndMakeVisible (*captionLabel);

    BoundControl::listen (switchParameter(), *this);
}

BigBypassButton::~BigBypassButton()
{
    BoundControl::stopListening (switchParameter(), *this);
}

void BigBypassButton::mouseDown (const juce::MouseEvent& event)
{
    if (! LampToggle::pressCounts (event, *this, LampToggle::masterLampBox))
        return;

    // Shows the press at once, without waiting for the update timer.
    LampToggle::press (gesture, switchParameter());
    repaint();
}

void BigBypassButton::mouseUp (const juce::MouseEvent&)
{
    // Runs on every release, including one after a press that did not count.
    gesture.end();
}

void BigBypassButton::paint (juce::Graphics& g)
{
    LampToggle::drawLamp (g, switchParameter(), *onImage, *offImage, LampToggle::masterLampArea (getWidth(), getHeight()));
}

void BigBypassButton::resized()
{
    LampToggle::layOutCaption (*captionLabel, getWidth(), getHeight(), 0.2f);
}

void BigBypassButton::parameterValueChanged (int, float)
{
    BoundControl::scheduleUpdate (*this);
}

void BigBypassButton::parameterGestureChanged (int, bool) {}

void BigBypassButton::timerCallback()
{
    BoundControl::runUpdate (*this, [this] { repaint(); });
}

juce::AudioParameterBool& BigBypassButton::switchParameter() const noexcept
{
    // Read through processor on every call; the pointer is not owned and must outlive the button,
    // since the destructor uses it.
    return *processor->mainIsBypassParam;
}
