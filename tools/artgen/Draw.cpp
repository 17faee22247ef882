/*
 * Drawing helpers for the art generator: deterministic noise, supersampled per-pixel fills,
 * brushed shading, blurred drop and inner shadows, bevels, gradients, simple paths and an SVG path
 * writer. Callers work in picture units, but fills and shadows are computed in device pixels. The
 * pixel scale is read from the Graphics context, and images are mapped back through PixelBox.
 * Shadows paint the shape into a single-channel mask, blur it and draw it tinted. All noise comes
 * from integer hashing of coordinates and a seed, so the same inputs always give the same pixels.
 */
#include "Draw.h"

#include <cmath>
#include <vector>

namespace artgen::draw
{
    namespace
    {
        // Scrambles the bits with alternating xor-shifts and odd multiplications; unsigned
        // arithmetic wraps, so the overflow is well defined.
        juce::uint32 mix (juce::uint32 h) noexcept
        {
            h ^= h >> 16;
            h *= 0x7feb352dU;
            h ^= h >> 15;
            h *= 0x846ca68bU;
            h ^= h >> 16;
            return h;
        }

        // Pixel rectangle covering `area`, and the picture-unit rectangle it stands for.
        struct PixelBox
        {
            Rectangle<int> pixels;
            // Device pixels per picture unit; pixels is measured in device pixels of the target
            // context.
            float scale;

            Rectangle<float> units() const { return pixels.toFloat() / scale; }

            // Maps an image the size of pixels back onto the picture: pixel (0, 0) lands on the
            // top-left of units, and one pixel spans 1 / scale units.
            juce::AffineTransform toUnits() const
            {
                return juce::AffineTransform::scale (1.0f / scale).translated (units().getPosition());
            }
        };

        PixelBox pixelBox (Graphics& g, Rectangle<float> area)
        {
            const auto scale = pixelScale (g);
            // Rounds outward so the pixel box always covers the area. For example, x 10.3 and
            // width 4 at scale 2 become pixels 20 to 29 (width 9), standing for units 10 to 14.5.
            return { (area * scale).getSmallestIntegerContainer(), scale };
        }

        // Three passes of a running-sum box filter in each direction: close to a Gaussian.
        void blur (juce::Image& mask, int radius)
        {
            if (radius < 1)
                return;

            const auto w = mask.getWidth();
            const auto h = mask.getHeight();
            // The work is done in ints so that running sums do not overflow a byte. Each byte read
            // is the mask's single channel.
            std::vector<int> values ((size_t) (w * h));
            juce::Image::BitmapData data (mask, juce::Image::BitmapData::readWrite);

            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    values[(size_t) (y * w + x)] = *data.getPixelPointer (x, y);

            // The pass writes results back into values while the running sum still needs the
            // unmodified inputs ahead of k, so each line is copied out first.
            std::vector<int> line ((size_t) juce::jmax (w, h));
            const auto window = 2 * radius + 1;

            auto pass = [&] (int count, int length, auto&& at)
            {
                for (int i = 0; i < count; ++i)
                {
                    for (int k = 0; k < length; ++k)
                        line[(size_t) k] = at (i, k);

                    int sum = 0;

                    // Pixels beyond the ends count as zero, so the blur fades values towards the
                    // image border.
                    for (int k = -radius; k <= radius; ++k)
                        sum += (k >= 0 && k < length) ? line[(size_t) k] : 0;

                    for (int k = 0; k < length; ++k)
                    {
                        // This is the rounded mean of the window. With radius 1, a lone 255 among
                        // zeros becomes 85 at its own place and at both neighbours.
                        at (i, k) = (sum + window / 2) / window;
                        const auto leaving = k - radius;
                        const auto entering = k + radius + 1;
                        // Slides the window one step: the value leaving on the left is dropped and
                        // the one entering on the right is added, each only if it lies inside the
                        // line.
                        sum -= (leaving >= 0) ? line[(size_t) leaving] : 0;
                        sum += (entering < length) ? line[(size_t) entering] : 0;
                    }
                }
            };

            for (int repeat = 0; repeat < 3; ++repeat)
            {
                pass (h, w, [&] (int row, int k) -> int& { return values[(size_t) (row * w + k)]; });
                pass (w, h, [&] (int column, int k) -> int& { return values[(size_t) (k * w + column)]; });
            }

            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    *data.getPixelPointer (x, y) = (juce::uint8) juce::jlimit (0, 255, values[(size_t) (y * w + x)]);
        }

        void drawMask (Graphics& g, const juce::Image& mask, const PixelBox& box, Colour colour)
        {
            // With the alpha-fill flag set, the mask's values become coverage of the current
            // colour rather than being drawn as an image.
            g.setColour (colour);
            g.drawImageTransformed (mask, box.toUnits(), true);
        }
    }

    float hash (int x, int y, juce::uint32 seed) noexcept
    {
        const auto h = mix ((juce::uint32) x * 0x9e3779b1U ^ mix ((juce::uint32) y + 0x632be5abU * seed));
        // The top 24 bits divided by 2^24 give a value in [0, 1) that a float holds exactly.
        return (float) (h >> 8) / (float) (1 << 24);
    }

    float smoothNoise (float x, juce::uint32 seed) noexcept
    {
        // Value noise: random levels at integer points, eased with smoothstep between them. At x =
        // 2.5, t and s are both 0.5, halfway between the levels of cells 2 and 3. The result is
        // then stretched from [0, 1) to [-1, 1).
        const auto cell = std::floor (x);
        const auto t = x - cell;
        const auto s = t * t * (3.0f - 2.0f * t);
        const auto a = hash ((int) cell, 0, seed);
        const auto b = hash ((int) cell + 1, 0, seed);
        return 2.0f * (a + (b - a) * s) - 1.0f;
    }

    float pixelScale (Graphics& g) noexcept
    {
        return g.getInternalContext().getPhysicalPixelScaleFactor();
    }

    void fillPixels (Graphics& g, Rectangle<float> area, const std::function<Colour (float, float)>& shade, int samples)
    {
        const auto box = pixelBox (g, area);

        if (box.pixels.isEmpty())
            return;

        // A cleared ARGB software image with one pixel for each device pixel of the box.
        juce::Image image (juce::Image::ARGB, box.pixels.getWidth(), box.pixels.getHeight(), true, juce::SoftwareImageType());

        {
            juce::Image::BitmapData data (image, juce::Image::BitmapData::writeOnly);

            const auto count = (float) (samples * samples);

            for (int y = 0; y < image.getHeight(); ++y)
            {
                for (int x = 0; x < image.getWidth(); ++x)
                {
                    float sum[4] {};

                    for (int sy = 0; sy < samples; ++sy)
                    {
                        for (int sx = 0; sx < samples; ++sx)
                        {
                            // Sample points sit at the cell centres of a samples by samples grid
                            // inside the pixel, converted back to picture units. With samples 2
                            // the offsets are 0.25 and 0.75 of a pixel.
                            const auto c =
                                shade (((float) (box.pixels.getX() + x) + ((float) sx + 0.5f) / (float) samples) / box.scale,
                                       ((float) (box.pixels.getY() + y) + ((float) sy + 0.5f) / (float) samples) / box.scale);
                            sum[0] += c.getFloatAlpha();
                            // Colours are summed weighted by their alpha, so transparent samples
                            // do not pull the average towards their colour.
                            sum[1] += c.getFloatRed() * c.getFloatAlpha();
                            sum[2] += c.getFloatGreen() * c.getFloatAlpha();
                            sum[3] += c.getFloatBlue() * c.getFloatAlpha();
                        }
                    }

                    // Alpha is the plain mean. Each channel is the alpha-weighted mean, 255 times
                    // its sum over the alpha sum, and 0 when every sample was fully transparent.
                    const auto alpha = sum[0] / count;
                    const auto channel = [&] (float v)
                    { return (juce::uint8) juce::roundToInt (alpha > 0.0f ? 255.0f * v / sum[0] : 0.0f); };
                    data.setPixelColour (x, y, Colour (channel (sum[1]), channel (sum[2]), channel (sum[3]), alpha));
                }
            }
        }

        g.saveState();
        // The clip is the area rounded to whole picture units; it keeps the outward-rounded pixel
        // image from spilling beyond that.
        g.reduceClipRegion (area.toNearestIntEdges());
        g.drawImageTransformed (image, box.toUnits());
        g.restoreState();
    }

    float brushGrain (float x, float y, float scale, juce::uint32 seed) noexcept
    {
        // One grain per pixel row: a row-wide offset plus streaks that fade in and out along it.
        const auto row = (int) std::floor (y * scale);
        const auto rowLevel = 2.0f * hash (row, 1, seed) - 1.0f;
        const auto streak = smoothNoise (x * scale / 160.0f + 37.0f * hash (row, 2, seed), seed + (juce::uint32) row);
        const auto band = smoothNoise (y * scale / 9.0f, seed + 7);
        // Each term lies in [-1, 1), so the sum stays between -1.15 and 1.15.
        return 0.45f * rowLevel + 0.4f * streak + 0.3f * band;
    }

    Colour mixLevels (Colour a, Colour b, float t, float levels) noexcept
    {
        auto channel = [t] (juce::uint8 from, juce::uint8 to, float offset)
        {
            // The offset is added after interpolation and before rounding, then the result is
            // clamped. Red from 100 to 200 at t 0.5 with offset 3 gives 153.
            const auto v = (float) from + ((float) to - (float) from) * t + offset;
            return (juce::uint8) juce::jlimit (0, 255, juce::roundToInt (v));
        };

        // Alpha gets no offset, so the grain changes brightness but never transparency.
        return Colour (channel (a.getRed(), b.getRed(), levels), channel (a.getGreen(), b.getGreen(), levels),
                       channel (a.getBlue(), b.getBlue(), levels), channel (a.getAlpha(), b.getAlpha(), 0.0f));
    }

    void fillBrushed (Graphics& g, const Path& shape, Colour lit, Colour shaded, float grain, juce::uint32 seed)
    {
        const auto area = shape.getBounds();
        const auto scale = pixelScale (g);

        g.saveState();
        // Clipping to the shape lets fillPixels cover the whole bounding box while only the shape
        // shows.
        g.reduceClipRegion (shape);
        fillPixels (g, area,
                    [&] (float x, float y)
                    {
                        // t is the mean of the horizontal and vertical fractions across the
                        // bounds. It is 0 at the top-left corner, 1 at the bottom-right, and 0.5
                        // at the centre and at the other two corners.
                        const auto t = juce::jlimit (0.0f, 1.0f,
                                                     0.5f * (x - area.getX()) / area.getWidth()
                                                         + 0.5f * (y - area.getY()) / area.getHeight());
                        // The grain amount scales the brushGrain value into colour levels added to
                        // each channel.
                        return mixLevels (lit, shaded, t, grain * brushGrain (x, y, scale, seed));
                    });
        g.restoreState();
    }

    void dropShadow (Graphics& g, const Path& shape, Colour colour, float radius, Point<float> offset)
    {
        // The margin of twice the radius plus one leaves room inside the mask for the blurred
        // edge.
        const auto bounds = shape.getBounds().translated (offset.x, offset.y).expanded (radius * 2.0f + 1.0f);
        const auto box = pixelBox (g, bounds);
        juce::Image mask (juce::Image::SingleChannel, box.pixels.getWidth(), box.pixels.getHeight(), true,
                          juce::SoftwareImageType());

        {
            Graphics mg (mask);
            // Shifts by the shadow offset and to the box origin in picture units, then scales to
            // pixels.
            mg.addTransform (juce::AffineTransform::translation (offset - box.units().getPosition()).scaled (box.scale));
            mg.setColour (juce::Colours::white);
            mg.fillPath (shape);
        }

        // The box radius is half the radius in pixels; three passes widen the spread further.
        // Radius 4 at scale 2 gives a box radius of 4.
        blur (mask, juce::roundToInt (radius * box.scale * 0.5f));
        drawMask (g, mask, box, colour);
    }

    void innerShadow (Graphics& g, const Path& shape, Colour colour, float radius, Point<float> offset)
    {
        const auto inside = shape.getBounds().expanded (1.0f);
        const auto box = pixelBox (g, inside);
        const auto margin = radius * 2.0f + offset.getDistanceFromOrigin() + 2.0f;

        // Everything outside the shape, moved by the offset, blurred, and seen only inside it.
        Path outside;
        // The rectangle reaches past the mask by the margin, so the whole mask outside the offset
        // shape is filled.
        outside.addRectangle (inside.expanded (margin));
        outside.addPath (shape, juce::AffineTransform::translation (offset));
        // Even-odd filling turns the offset shape into a hole in the rectangle.
        outside.setUsingNonZeroWinding (false);

        juce::Image mask (juce::Image::SingleChannel, box.pixels.getWidth(), box.pixels.getHeight(), true,
                          juce::SoftwareImageType());

        {
            Graphics mg (mask);
            // No offset here, because it is already built into the outside path.
            mg.addTransform (juce::AffineTransform::translation (-box.units().getPosition()).scaled (box.scale));
            mg.setColour (juce::Colours::white);
            mg.fillPath (outside);
        }

        blur (mask, juce::roundToInt (radius * box.scale * 0.5f));

        g.saveState();
        // Only the part of the blurred outside that falls within the shape is drawn, which leaves
        // a shadow along its inner edges.
        g.reduceClipRegion (shape);
        drawMask (g, mask, box, colour);
        g.restoreState();
    }

    juce::ColourGradient litGradient (Rectangle<float> area, Colour lit, Colour shaded)
    {
        return { lit, area.getTopLeft(), shaded, area.getBottomRight(), false };
    }

    juce::ColourGradient verticalGradient (Rectangle<float> area, Colour top, Colour bottom)
    {
        return { top, area.getX(), area.getY(), bottom, area.getX(), area.getBottom(), false };
    }

    void bevel (Graphics& g, const Path& shape, float width, float lightAlpha, float darkAlpha, bool raised)
    {
        const auto light = juce::Colours::white.withAlpha (lightAlpha);
        const auto dark = juce::Colours::black.withAlpha (darkAlpha);
        const auto area = shape.getBounds();

        // Light fades out by the middle and dark fades in after it, so top-left edges catch light
        // and bottom-right ones fall into shade. A sunken bevel swaps the two.
        juce::ColourGradient edge (raised ? light : dark, area.getTopLeft(), raised ? dark : light, area.getBottomRight(), false);
        edge.addColour (0.5, juce::Colours::transparentBlack);

        g.saveState();
        g.reduceClipRegion (shape);
        g.setGradientFill (edge);
        // The stroke is centred on the outline and clipped to the shape, so doubling the width
        // leaves a visible band exactly width wide inside.
        g.strokePath (shape, juce::PathStrokeType (width * 2.0f));
        g.restoreState();
    }

    void raisedShape (Graphics& g, const Path& shape, Colour lit, Colour shaded, float bevelWidth)
    {
        g.setGradientFill (litGradient (shape.getBounds(), lit, shaded));
        g.fillPath (shape);
        bevel (g, shape, bevelWidth, 0.16f, 0.45f, true);
    }

    Path circle (Point<float> centre, float radius)
    {
        Path p;
        p.addEllipse (centre.x - radius, centre.y - radius, radius * 2.0f, radius * 2.0f);
        return p;
    }

    Path roundedRect (Rectangle<float> area, float corner)
    {
        Path p;
        p.addRoundedRectangle (area, corner);
        return p;
    }

    juce::ColourGradient domeGradient (Point<float> centre, float radius, Colour highlight, Colour rim)
    {
        // The highlight sits up and to the left of the centre. With radius 10 it is 3.5 left and 4
        // up, and the radial gradient reaches the rim colour 14.5 units from it.
        const auto hot = centre.translated (-0.35f * radius, -0.4f * radius);
        juce::ColourGradient gradient (highlight, hot, rim, hot.translated (radius * 1.45f, 0.0f), true);
        return gradient;
    }

    void line (Graphics& g, Point<float> from, Point<float> to, float thickness)
    {
        Path p;
        p.startNewSubPath (from);
        p.lineTo (to);
        // Rounded caps round off each end of the stroke, extending it past the two points by half
        // the thickness.
        g.strokePath (p, juce::PathStrokeType (thickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    }

    Point<float> polar (Point<float> centre, float radius, float angle) noexcept
    {
        // Angle 0 points straight up and angles grow clockwise on screen: angle pi / 2 gives the
        // point radius units right of the centre.
        return { centre.x + radius * std::sin (angle), centre.y - radius * std::cos (angle) };
    }

    juce::String svgPathData (const Path& path)
    {
        juce::String out;
        Path::Iterator it (path);

        auto number = [] (float v)
        {
            // Rounds to thousandths and prints three fixed decimals, then trims trailing zeros and
            // a bare point: 1.2 gives '1.200' and then '1.2', and 3 gives '3'.
            auto text = juce::String (juce::roundToInt (v * 1000.0f) / 1000.0, 3);

            while (text.containsChar ('.') && (text.endsWithChar ('0') || text.endsWithChar ('.')))
                text = text.dropLastCharacters (1);

            return text == "-0" ? juce::String ("0") : text;
        };

        auto point = [&] (float x, float y) { return number (x) + " " + number (y); };

        // Coordinates are written absolute, one command letter per element; any other element kind
        // is skipped.
        while (it.next())
        {
            switch (it.elementType)
            {
                case Path::Iterator::startNewSubPath: out << "M" << point (it.x1, it.y1); break;
                case Path::Iterator::lineTo: out << "L" << point (it.x1, it.y1); break;
                case Path::Iterator::quadraticTo: out << "Q" << point (it.x1, it.y1) << " " << point (it.x2, it.y2); break;
                case Path::Iterator::cubicTo:
                    out << "C" << point (it.x1, it.y1) << " " << point (it.x2, it.y2) << " " << point (it.x3, it.y3);
                    break;
                case Path::Iterator::closePath: out << "Z"; break;
                default: break;
            }
        }

        return out;
    }
}
