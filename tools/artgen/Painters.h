#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

// The pictures of the catalogue, one group per source file. Every painter takes the picture's
// listed size in picture units; the renderer decides how many pixels a unit gets.
namespace artgen
{
    // The framework's drawing types by their short names, for the painters' files.
    using juce::Colour;
    namespace Colours = juce::Colours;
    using juce::Path;
    using juce::Point;
    using juce::Rectangle;

    // ShellArt.cpp: the window's face plate and the parts the editor frame draws.
    void paintBackground (juce::Graphics&, float w, float h);
    void paintScrew (juce::Graphics&, float w, float h);
    void paintSizeSwitch (juce::Graphics&, float w, float h);
    void paintReadoutFrame (juce::Graphics&, float w, float h);
    void paintKeyButton (juce::Graphics&, float w, float h);
    void paintMessagePanel (juce::Graphics&, float w, float h);

    // KnobArt.cpp: knob faces (pointer at twelve o'clock) and the dials printed around them.
    struct DialStyle
    {
        int ticks; // marks over the sweep, both ends included
        int majorEvery; // every n-th mark is long (0: none but the ends)
        float minorLength; // of the dial's width
        float centreX = 0.5f; // where the knob sits, as fractions of the dial
        float centreY = 0.5f;
    };

    void paintKnobFace (juce::Graphics&, float w, float h);
    void paintDial (juce::Graphics&, float w, float h, const DialStyle&);
    void paintFreqDial (juce::Graphics&, float w, float h);

    // LightArt.cpp: lamps, LEDs and lit buttons, in both states; the round symbol buttons.
    void paintPillLamp (juce::Graphics&, float w, float h, juce::Colour light, bool lit);
    void paintRoundLamp (juce::Graphics&, float w, float h, juce::Colour light, bool lit);
    void paintLedKey (juce::Graphics&, float w, float h, juce::Colour light, bool lit);
    void paintLensButton (juce::Graphics&, float w, float h, juce::Colour light, bool lit);
    void paintModeKey (juce::Graphics&, float w, float h, juce::Colour light, bool lit);
    void paintSymbolButton (juce::Graphics&, float w, float h, const juce::Path& symbol);

    // FaderArt.cpp: fader tracks and caps.
    void paintMainFaderTrack (juce::Graphics&, float w, float h);
    void paintLineFaderTrack (juce::Graphics&, float w, float h);
    void paintFaderCap (juce::Graphics&, float w, float h);

    // Symbols.cpp: the symbols of the shape buttons, in a unit square.
    juce::Path sineSymbol();
    juce::Path squareSymbol();
    juce::Path rampSymbol();
    juce::Path offSymbol();
    juce::Path lowPassSymbol();
    juce::Path peakSymbol();
    juce::Path highPassSymbol();

    // LogoArt.cpp: the maker's mark, in a unit square, and the logo picture made from it.
    struct MarkLayer
    {
        juce::Path shape;
        float opacity;
    };

    std::vector<MarkLayer> makerMark();
    void paintLogo (juce::Graphics&, float w, float h);

    // VectorArt.cpp: the SVG pictures.
    juce::String productCaptionSvg (float viewWidth, float viewHeight);
    juce::String makerCaptionSvg (float viewWidth, float viewHeight);
    juce::String warningSvg (float viewWidth, float viewHeight);
    juce::String crossSvg (float viewWidth, float viewHeight);
}
