#pragma once

#include <juce_graphics/juce_graphics.h>

#include <functional>

// Drawing primitives shared by every picture. Coordinates are picture units (the listed size);
// the context may scale them to pixels, and the primitives that work on pixels (textures,
// shadows) ask it how many pixels a unit has, so they stay sharp at any render scale.
// Light always falls from the top left.
namespace artgen::draw
{
    using juce::Colour;
    using juce::Graphics;
    using juce::Path;
    using juce::Point;
    using juce::Rectangle;

    // Noise from integer hashing: the same numbers on every machine and run.
    float hash (int x, int y, juce::uint32 seed) noexcept; // 0 ... 1
    float smoothNoise (float x, juce::uint32 seed) noexcept; // -1 ... 1, smooth in x

    // Pixels per picture unit of the context.
    float pixelScale (Graphics&) noexcept;

    // Fills `area` pixel by pixel; `shade` gets each pixel's centre in picture units, or, with
    // `samples` above 1, a grid of samples x samples points in each pixel whose colours are averaged
    // (for shading with sharp edges of its own).
    void fillPixels (Graphics&, Rectangle<float> area, const std::function<Colour (float x, float y)>& shade, int samples = 1);

    // The horizontal grain of brushed metal at a point: about -1 ... 1.
    float brushGrain (float x, float y, float scale, juce::uint32 seed) noexcept;

    // The colour a fraction `t` of the way from `a` to `b`, moved by `levels` steps of 1/255 on
    // each channel, rounded only at the end so that noise in `levels` dithers the gradient.
    Colour mixLevels (Colour a, Colour b, float t, float levels) noexcept;

    // Brushed metal filling `shape`: lit at its top left, shaded at its bottom right, with grain
    // of about `grain` colour levels.
    void fillBrushed (Graphics&, const Path& shape, Colour lit, Colour shaded, float grain, juce::uint32 seed);

    // Soft shadow (or glow, with no offset) of `shape`, blurred over about `radius` units.
    void dropShadow (Graphics&, const Path& shape, Colour, float radius, Point<float> offset = {});

    // The shadow that the rim of a recess casts onto its floor.
    void innerShadow (Graphics&, const Path& shape, Colour, float radius, Point<float> offset);

    // A gradient across `area` from its lit top-left corner to its shaded bottom-right corner.
    juce::ColourGradient litGradient (Rectangle<float> area, Colour lit, Colour shaded);

    // Vertical gradient (for surfaces that face the viewer and curve away at top and bottom).
    juce::ColourGradient verticalGradient (Rectangle<float> area, Colour top, Colour bottom);

    // The edge of a raised shape (lit top left, dark bottom right) or of a sunken one (the reverse),
    // drawn inside the shape `width` units deep.
    void bevel (Graphics&, const Path& shape, float width, float lightAlpha, float darkAlpha, bool raised);

    // Fills `shape` with a gradient and adds its bevel.
    void raisedShape (Graphics&, const Path& shape, Colour lit, Colour shaded, float bevelWidth);

    Path circle (Point<float> centre, float radius);
    Path roundedRect (Rectangle<float> area, float corner);

    // Radial gradient of a dome or a lens: bright towards the top left, dark at the rim.
    juce::ColourGradient domeGradient (Point<float> centre, float radius, Colour highlight, Colour rim);

    // Round-capped line.
    void line (Graphics&, Point<float> from, Point<float> to, float thickness);

    // A point at `radius` from `centre`, `angle` radians clockwise from twelve o'clock.
    Point<float> polar (Point<float> centre, float radius, float angle) noexcept;

    // SVG path data for a path, with coordinates rounded to three decimals.
    juce::String svgPathData (const Path&);
}
