#pragma once

#include <juce_graphics/juce_graphics.h>

// The editor's layout is a table of fractions of each container's width and height. Every
// product is truncated toward zero to whole pixels; some are formed in double precision and
// some in single, and the two differ by a pixel often enough to matter (535 × 0.7 is 374.5 as
// a float but 374.49999… as a double). Each `resized` names its precision through these.
namespace LayoutMaths
{
    // fraction × length in double precision, truncated toward zero.
    constexpr int truncD (double fraction, int length) noexcept
    {
        return static_cast<int> (fraction * static_cast<double> (length));
    }

    // fraction × length in single precision, truncated toward zero.
    constexpr int truncS (float fraction, int length) noexcept
    {
        return static_cast<int> (fraction * static_cast<float> (length));
    }

    // A double-precision value narrowed to single precision before it is truncated.
    constexpr int truncNarrowed (double value) noexcept
    {
        return static_cast<int> (static_cast<float> (value));
    }

    // Bounds of a child that spans its parent's width at a given top and height.
    inline juce::Rectangle<int> fullWidthRow (int parentWidth, int top, int height) noexcept
    {
        return { 0, top, parentWidth, height };
    }
}
