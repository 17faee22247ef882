#pragma once

#include <juce_graphics/juce_graphics.h>

// The editor's colours: a dark anodised unit, warm grey engraving, red readouts.
namespace artgen::palette
{
    const juce::Colour caption { 0xff867d7b };
    const juce::Colour readoutRed { 0xffff0000 };
    const juce::Colour panelDark { 0xff1b1c1f };
    const juce::Colour panelMid { 0xff26282c };
    const juce::Colour panelLight { 0xff34373c };
    const juce::Colour metalLight { 0xffb9bcc0 };
    const juce::Colour metalDark { 0xff55585d };
    const juce::Colour knobBody { 0xff2b2d31 };
    const juce::Colour warning { 0xffff5b00 };
    const juce::Colour cross { 0xff5b5b5b };
    const juce::Colour ledRed { 0xffff2a1a };
    const juce::Colour ledGreen { 0xff3dff6a };
    const juce::Colour ledAmber { 0xffffa020 };
}
