#pragma once

#include "OpenGesture.h"

#include <juce_audio_processors/juce_audio_processors.h>

// What the four lamp switches share: where on the switch a press counts, the flip inside a
// change gesture, the caption above the lamp, and the lamp itself.
namespace LampToggle
{
    // Fractions of the switch's width (left, right) and height (top, bottom), ends included.
    struct HitBox
    {
        double left, right, top, bottom;
    };

    constexpr HitBox masterLampBox { 0.342, 0.675, 0.435, 0.725 };
    constexpr HitBox lineBypassBox { 0.417, 0.573, 0.414, 0.862 };
    constexpr HitBox panSwitchBox { 0.2, 0.8, 0.2, 0.8 };

    // The press position in whole pixels over the switch's size, divided in single precision,
    // compared in double precision.
    bool pressCounts (const juce::MouseEvent& event, const juce::Component& lamp, HitBox box) noexcept;

    // A counting press: opens the gesture in the lamp's holder and flips the switch (a value
    // below 0.5 counts as off and becomes 1, anything else becomes 0). The release ends the
    // holder's gesture wherever the pointer is; after a press that did not count it has none.
    void press (OpenGesture& gesture, juce::AudioParameterBool& parameter);

    bool isOn (const juce::AudioParameterBool& parameter) noexcept;

    // The caption above a lamp: centred text in the caption colour that lets presses fall
    // through to the switch.
    void setUpCaption (juce::Label& caption, const juce::String& text);

    // The caption over the top `fraction` of the switch, its text as high as that band.
    void layOutCaption (juce::Label& caption, int width, int height, float fraction);

    // The lit or the unlit picture into the given area.
    void drawLamp (juce::Graphics& g, const juce::AudioParameterBool& parameter, const juce::Drawable& onImage,
                   const juce::Drawable& offImage, juce::Rectangle<float> area);

    // The lamp of the two master-column switches: half the switch's height, the 53 : 36
    // picture's aspect, centred across, from 0.35 of the height.
    juce::Rectangle<float> masterLampArea (int width, int height) noexcept;
}
