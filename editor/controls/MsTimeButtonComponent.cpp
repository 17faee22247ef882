/*
 * Implements the MS button. A press opens a gesture on the ms switch and flips it. Each
 * notification marks a correction pending and schedules an update, and the update applies
 * keepApart if a correction is pending, then repaints. A restore only schedules the update and
 * sets no flag.
 */
#include "MsTimeButtonComponent.h"

#include "BoundControl.h"
#include "TimeModeSwitches.h"

MsTimeButtonComponent::MsTimeButtonComponent (juce::Drawable* lit, juce::Drawable* unlit, juce::AudioParameterBool* triplet,
                                              juce::AudioParameterBool* milliseconds)
    : onImage (lit),
      offImage (unlit),
      tripletSwitch (triplet),
      msSwitch (milliseconds)
{
    // Only the ms switch is listened to; triplet changes alone never reach this button.
    BoundControl::listen (*msSwitch, *this);
}

MsTimeButtonComponent::~MsTimeButtonComponent()
{
    BoundControl::stopListening (*msSwitch, *this);
}

void MsTimeButtonComponent::mouseDown (const juce::MouseEvent&)
{
    gesture.begin (*msSwitch);
    // The flip happens inside the open gesture, which mouseUp closes.
    TimeModeSwitches::flip (*msSwitch);
}

void MsTimeButtonComponent::mouseUp (const juce::MouseEvent&)
{
    gesture.end();
}

void MsTimeButtonComponent::paint (juce::Graphics& g)
{
    TimeModeSwitches::paintButton (g, *this, TimeModeSwitches::isOn (*msSwitch), onImage, offImage);
}

void MsTimeButtonComponent::resized() {}

void MsTimeButtonComponent::parameterValueChanged (int, float)
{
    // May come from any thread; the flag is set before scheduling so the update finds it.
    correctionPending.store (true);
    BoundControl::scheduleUpdate (*this);
}

void MsTimeButtonComponent::parameterGestureChanged (int, bool) {}

void MsTimeButtonComponent::showRestoredValue()
{
    // Sets no flag, so a restored pair with both switches on is shown as saved.
    BoundControl::scheduleUpdate (*this);
}

void MsTimeButtonComponent::timerCallback()
{
    BoundControl::runUpdate (*this,
                             [this]
                             {
                                 // Several notifications before one update give a single
                                 // correction.
                                 if (correctionPending.exchange (false))
                                     TimeModeSwitches::keepApart (*msSwitch, *tripletSwitch);

                                 // Repaints even without a correction, since the shown state may
                                 // have changed.
                                 repaint();
                             });
}
