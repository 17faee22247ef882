#pragma once

#include <juce_graphics/juce_graphics.h>

// Drawing routines shared by the pictures of the catalogue. All take the picture's listed size.
namespace artgen
{
    void paintBackground (juce::Graphics&, float w, float h);
    void paintScrew (juce::Graphics&, float w, float h);
    void paintSizeSwitch (juce::Graphics&, float w, float h);
    void paintReadoutFrame (juce::Graphics&, float w, float h);
    void paintKnobFace (juce::Graphics&, float w, float h);
    void paintDial (juce::Graphics&, float w, float h, int ticks, float sweepDegrees, bool ring);
    void paintFreqDial (juce::Graphics&, float w, float h);
    void paintLamp (juce::Graphics&, float w, float h, juce::Colour light, bool lit);
    void paintShapeButton (juce::Graphics&, float w, float h, const juce::Path& symbol);
    void paintFaderTrack (juce::Graphics&, float w, float h, bool wide);
    void paintFaderCap (juce::Graphics&, float w, float h);
    void paintPlateButton (juce::Graphics&, float w, float h);
    void paintMessagePanel (juce::Graphics&, float w, float h);
    void paintLogo (juce::Graphics&, float w, float h);

    juce::Path sineSymbol();
    juce::Path squareSymbol();
    juce::Path rampSymbol();
    juce::Path offSymbol();
    juce::Path lowPassSymbol();
    juce::Path peakSymbol();
    juce::Path highPassSymbol();

    juce::String captionSvg (const juce::String& text, float viewWidth, float viewHeight);
    juce::String warningSvg();
    juce::String crossSvg();
}
