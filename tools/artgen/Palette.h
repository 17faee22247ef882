#pragma once

#include <juce_graphics/juce_graphics.h>

// The editor's colours: a dark graphite unit, warm grey print, red readouts behind smoked glass.
// resources/README.md describes how they are used.
namespace artgen::palette
{
    // Print and readouts, fixed by the editor's own text colours.
    const juce::Colour caption { 0xff867d7b };
    const juce::Colour readoutRed { 0xffff0000 };

    // Lighter print on button caps (symbols), the caption colour lifted for contrast.
    const juce::Colour legend { 0xffc9c0bb };
    const juce::Colour pointer { 0xfff2ede6 };

    // Chassis and face plate (graphite, powder coat and brushed anodising).
    const juce::Colour chassisTop { 0xff1c1c1f };
    const juce::Colour chassisBottom { 0xff121214 };
    const juce::Colour plateLit { 0xff2d2e32 };
    const juce::Colour plateShaded { 0xff1f2023 };
    const juce::Colour wellTop { 0xff151618 };
    const juce::Colour wellBottom { 0xff1a1b1d };

    // Machined metal: knob skirts and caps, bezels, screws.
    const juce::Colour anodisedLit { 0xff3a3b3f };
    const juce::Colour anodisedShaded { 0xff16171a };
    const juce::Colour steelLit { 0xffd9d6d2 };
    const juce::Colour steelMid { 0xff8c8985 };
    const juce::Colour steelShaded { 0xff3b3a39 };

    // Smoked glass of the readouts.
    const juce::Colour glassCentre { 0xff1a0605 };
    const juce::Colour glassEdge { 0xff080202 };

    // Lights.
    const juce::Colour lampAmber { 0xffffa726 };
    const juce::Colour lampGreen { 0xff39f26b };
    const juce::Colour lampRed { 0xffff2414 };

    // Alert and close cross, fixed by the editor's description of those pictures.
    const juce::Colour warning { 0xffff5b00 };
    const juce::Colour cross { 0xff5b5b5b };
    const juce::Colour logoGrey { 0xffa29b98 };
}
