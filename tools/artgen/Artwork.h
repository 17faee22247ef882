#pragma once

#include <juce_graphics/juce_graphics.h>

#include <functional>
#include <vector>

namespace artgen
{
    // One picture of the editor. Raster pictures are painted in their listed size's coordinates
    // and rendered at `rasterScale` times that size, so they stay crisp at 150 % and on 2x displays;
    // the editor only ever uses their proportions. Vector pictures are written as SVG text whose
    // view box is the listed size.
    struct Artwork
    {
        const char* fileName;
        float width;
        float height;
        std::function<void (juce::Graphics&, float width, float height)> paint; // raster pictures
        std::function<juce::String (float width, float height)> svg; // vector pictures
        bool opaque = false; // raster without alpha
    };

    constexpr int rasterScale = 2;

    // Every picture the editor embeds, in a fixed order.
    const std::vector<Artwork>& catalogue();

    // The pixels of a raster picture.
    juce::Image renderImage (const Artwork& artwork);

    // The PNG or SVG bytes of one picture; identical on every run.
    juce::MemoryBlock render (const Artwork& artwork);

    // Where the generator finds the project's fonts (for caption outlines).
    void setFontFolder (const juce::File& folder);
    juce::Typeface::Ptr captionTypeface();
}
