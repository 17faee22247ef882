#pragma once

// The editor's layout is made of fractions of a component's width or height, truncated
// toward zero to whole pixels. Whether a product is formed in single or double precision
// changes some results by a pixel, so each call says which.
namespace Fractions
{
    constexpr int ofDouble (double fraction, int size) noexcept { return (int) (fraction * (double) size); }
    constexpr int ofSingle (float fraction, int size) noexcept  { return (int) (fraction * (float) size); }
}
