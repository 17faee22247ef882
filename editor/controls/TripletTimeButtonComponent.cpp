/*
 * A time-mode button bound to the triplet switch: a press flips it inside a host gesture, and
 * every change of it, from the press or elsewhere, sets a correction flag and schedules an update
 * on the component's timer. The update keeps the triplet and millisecond switches apart, then
 * repaints.
 */
#include "TripletTimeButtonComponent.h"

#include "BoundControl.h"
#include "TimeModeSwitches.h"

TripletTimeButtonComponent::TripletTimeButtonComponent (juce::Drawable* lit, juce::Drawable* unlit,
                                                        juce::AudioParameterBool* triplet, juce::AudioParameterBool* milliseconds)
    : onImage (lit),
      offImage (unlit),
      tripletSwitch (triplet),
      msSwitch (milliseconds)
{
    BoundControl::listen (*tripletSwitch, *this);
}

TripletTimeButtonComponent::~TripletTimeButtonComponent()
{
    // Listening stops before the component goes, so no later change of the switch schedules an
    // update on it.
    BoundControl::stopListening (*tripletSwitch, *this);
}

void TripletTimeButtonComponent::mouseDown (const juce::MouseEvent&)
{
    gesture.begin (*tripletSwitch);
    TimeModeSwitches::flip (*tripletSwitch);
}

void TripletTimeButtonComponent::mouseUp (const juce::MouseEvent&)
{
    gesture.end();
}

void TripletTimeButtonComponent::paint (juce::Graphics& g)
{
    TimeModeSwitches::paintButton (g, *this, TimeModeSwitches::isOn (*tripletSwitch), onImage, offImage);
}

void TripletTimeButtonComponent::resized() {}

void TripletTimeButtonComponent::parameterValueChanged (int, float)
{
    // Set here and cleared by the update, the flag makes several changes before one update correct
    // only once.
    correctionPending.store (true);
    BoundControl::scheduleUpdate (*this);
}

void TripletTimeButtonComponent::parameterGestureChanged (int, bool) {}

void TripletTimeButtonComponent::showRestoredValue()
{
    // A restored value only repaints: the flag stays clear, so the switches are not pushed apart.
    BoundControl::scheduleUpdate (*this);
}

// A triplet is a fraction of a step: it takes the line out of milliseconds.
void TripletTimeButtonComponent::timerCallback()
{
    BoundControl::runUpdate (*this,
                             [this]
                             {
                                 if (correctionPending.exchange (false))
                                     TimeModeSwitches::keepApart (*tripletSwitch, *msSwitch);

                                 repaint();
                             });
}
