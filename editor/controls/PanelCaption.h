#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The captions of the line panels: centred text in the caption font that never takes a click,
// so a press on a caption falls through to the control beneath it.
namespace PanelCaption
{
    constexpr juce::uint32 captionColour = 0xff867d7b;
    constexpr juce::uint32 readoutColour = 0xffff0000;

    // Centred, in the given colour, with the text set without a change message.
    void setUp (juce::Label& caption, const juce::String& text, juce::uint32 colour = captionColour);

    // A copy of the caption font at the given height.
    juce::Font captionFont (float height);

    // A copy of the digit font at the given height.
    juce::Font digitFont (float height);

    // The caption across the block's top: its font fontFraction × height high, the label
    // trunc (heightFraction × height) high, both products in single precision.
    void placeAtTop (juce::Label& caption, int width, int height, float fontFraction, float heightFraction);
}
