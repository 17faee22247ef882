/*
 * Runs the STEP button. A press opens a gesture on the ms/step switch and then either clears the
 * triplet or flips that switch. The button listens only to the ms/step switch and repaints through
 * a deferred update whenever it changes.
 */
#include "TempoTimeButtonComponent.h"

#include "BoundControl.h"
#include "TimeModeSwitches.h"

TempoTimeButtonComponent::TempoTimeButtonComponent (juce::Drawable* lit, juce::Drawable* unlit, juce::AudioParameterBool* triplet,
                                                    juce::AudioParameterBool* milliseconds)
    : onImage (lit),
      offImage (unlit),
      tripletSwitch (triplet),
      msSwitch (milliseconds)
{
    BoundControl::listen (*msSwitch, *this);
}

TempoTimeButtonComponent::~TempoTimeButtonComponent()
{
    BoundControl::stopListening (*msSwitch, *this);
}

// The gesture is on the ms/step switch even when the press only takes the triplet off.
void TempoTimeButtonComponent::mouseDown (const juce::MouseEvent&)
{
    gesture.begin (*msSwitch);

    // In steps with the triplet on, a press keeps steps and clears the triplet. In steps without
    // it, the line goes to milliseconds, and from milliseconds it goes to steps.
    if (TimeModeSwitches::isOn (*tripletSwitch))
        TimeModeSwitches::turnOff (*tripletSwitch);
    else
        TimeModeSwitches::flip (*msSwitch);
}

void TempoTimeButtonComponent::mouseUp (const juce::MouseEvent&)
{
    gesture.end();
}

void TempoTimeButtonComponent::paint (juce::Graphics& g)
{
    // Lit while the ms/step switch is off, that is while the line counts in steps.
    TimeModeSwitches::paintButton (g, *this, ! TimeModeSwitches::isOn (*msSwitch), onImage, offImage);
}

void TempoTimeButtonComponent::resized() {}

void TempoTimeButtonComponent::parameterValueChanged (int, float)
{
    BoundControl::scheduleUpdate (*this);
}

void TempoTimeButtonComponent::parameterGestureChanged (int, bool) {}

void TempoTimeButtonComponent::timerCallback()
{
    BoundControl::runUpdate (*this, [this] { repaint(); });
}
