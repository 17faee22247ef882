#pragma once

#include <juce_graphics/juce_graphics.h>

// Every container of the editor places its children at fixed fractions of its own width and
// height. Each figure is a product formed either in double or in single precision and then
// truncated toward zero to whole pixels; which of the two decides single pixels at 70 % and
// 150 %, so a layout names the form of every figure with one of these.
namespace LayoutMaths
{
    // fraction × length in double precision, truncated.
    constexpr int byDouble (double fraction, int length) noexcept
    {
        return (int) (fraction * (double) length);
    }

    // fraction × length in single precision, truncated.
    constexpr int bySingle (float fraction, int length) noexcept
    {
        return (int) (fraction * (float) length);
    }

    // fraction × length in double precision, rounded to single precision and not truncated.
    constexpr float doubleAsSingle (double fraction, int length) noexcept
    {
        return (float) (fraction * (double) length);
    }

    // fraction × length in single precision, not truncated.
    constexpr float inSingle (float fraction, int length) noexcept
    {
        return fraction * (float) length;
    }

    // A rectangle whose four figures are all double-precision products of the container's size.
    inline juce::Rectangle<int> boxByDouble (double x, double y, double w, double h, int width, int height) noexcept
    {
        return { byDouble (x, width), byDouble (y, height), byDouble (w, width), byDouble (h, height) };
    }

    // A rectangle whose four figures are all single-precision products of the container's size.
    inline juce::Rectangle<int> boxBySingle (float x, float y, float w, float h, int width, int height) noexcept
    {
        return { bySingle (x, width), bySingle (y, height), bySingle (w, width), bySingle (h, height) };
    }
}
