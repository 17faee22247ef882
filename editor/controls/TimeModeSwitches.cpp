/*
 * Implements the helpers the MS, STEP and TRIP buttons share. Every switch change goes through
 * BoundControl::setAndNotify with a normalised value of 0 or 1.
 */
#include "TimeModeSwitches.h"

#include "../EditorPictures.h"
#include "BoundControl.h"

namespace TimeModeSwitches
{
    bool isOn (const juce::AudioParameterBool& timeSwitch) noexcept
    {
        return timeSwitch.get();
    }

    void flip (juce::AudioParameterBool& timeSwitch)
    {
        BoundControl::setAndNotify (timeSwitch, isOn (timeSwitch) ? 0.0f : 1.0f);
    }

    void turnOff (juce::AudioParameterBool& timeSwitch)
    {
        BoundControl::setAndNotify (timeSwitch, 0.0f);
    }

    void keepApart (const juce::AudioParameterBool& kept, juce::AudioParameterBool& other)
    {
        // Both switches are tested first, so when `other` is already off nothing is sent and the
        // host hears no needless notification.
        if (isOn (kept) && isOn (other))
            turnOff (other);
    }

    void paintButton (juce::Graphics& g, const juce::Component& button, bool lit, const juce::Drawable* onImage,
                      const juce::Drawable* offImage)
    {
        EditorPictures::drawFilling (g, lit ? onImage : offImage, button.getLocalBounds().toFloat());
    }
}
