#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// What the captioned blocks of a line panel share: the control with its caption above it, the
// knob square, the round button, and the dial painted behind a knob. Each block names its own
// figures.
namespace CaptionedBlock
{
    // Adds the control, then sets up the caption with its text and adds it above the control.
    void addWithCaption (juce::Component& block, juce::Component& control, juce::Label& caption, const juce::String& text);

    // A square of side s = 0.4 × h, centred across: (trunc ((w − s) × 0.5), top, trunc (s),
    // trunc (s)), in single precision.
    juce::Rectangle<int> knobSquare (int width, int height, int top) noexcept;

    // The knob square with its top at trunc (knobTopFraction × h), then the caption across the
    // top: its font fontFraction × h high, the label trunc (0.2 × h) high.
    void placeKnobAndCaption (juce::Component& knob, juce::Label& caption, int width, int height, float knobTopFraction,
                              float fontFraction);

    // A round symbol button of side b = 0.5 × h, centred across, its top at 0.33 × h, with the
    // caption across the block's top (font 0.2 × h, label trunc (0.2 × h) high). Single precision.
    void placeRoundButtonAndCaption (juce::Component& button, juce::Label& caption, int width, int height);

    // d = (w − 0.8 × h) × 0.5 in single precision: where a dial as wide as 0.8 of the block's
    // height starts when centred.
    float dialInset (int width, int height) noexcept;

    // The dial into (x, 0.2 × h, 0.8 × h, 0.8 × h), not truncated.
    void drawDial (juce::Graphics& g, const juce::Drawable* dial, float x, int height);
}
