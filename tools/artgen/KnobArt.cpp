#include "Draw.h"
#include "Painters.h"
#include "Palette.h"

#include <cmath>

namespace artgen
{
    namespace
    {
        constexpr float pi = juce::MathConstants<float>::pi;

        // Every rotary control turns through 280.5 degrees centred on the top; the FREQ knob
        // through 185 degrees.
        const float knobSweep = juce::degreesToRadians (280.5f);
        const float freqSweep = juce::degreesToRadians (185.0f);

        // A knob face is half as wide as the dial behind it; its skirt is this part of the face.
        constexpr float skirtRadius = 0.445f;

        // The shadow a knob face of the given width casts onto its dial, light from the top left.
        void knobShadow (juce::Graphics& g, Point<float> centre, float knobWidth)
        {
            const auto knob = draw::circle (centre, knobWidth * skirtRadius);
            draw::dropShadow (g, knob, Colours::black.withAlpha (0.8f), knobWidth * 0.09f,
                              { knobWidth * 0.036f, knobWidth * 0.06f });
        }

        // The dot's path of the FREQ display, in a square of side w: where the display puts the centre
        // of its dot for a sweep fraction (its arc of 198 degrees from -85 degrees, pulled in by half
        // the dot's size).
        Point<float> freqDotCentre (float fraction, float w)
        {
            const auto arcStart = -1.4835298f;
            const auto arcSpan = 3.4557521f;
            const auto t = w * 0.076f;
            const auto centre = Point<float> (w * 0.5f, w * 0.5f);
            const auto a = arcSpan * fraction;
            const auto p = draw::polar (centre, w * 0.43f, a - 0.2f + arcStart);
            return draw::polar (p, t * 0.5f, a + pi + arcStart);
        }
    }

    void paintKnobFace (juce::Graphics& g, float w, float h)
    {
        // The editor turns the whole picture, so nothing but the pointer may depend on direction:
        // the light falls evenly here, and the dials below the knobs carry the cast shadows.
        const auto c = Point<float> (w * 0.5f, h * 0.5f);
        const auto scale = draw::pixelScale (g);

        draw::dropShadow (g, draw::circle (c, w * skirtRadius), Colours::black.withAlpha (0.55f), w * 0.035f);

        // Seen from above, outside in: the knurled wall of the skirt, the skirt's satin top, the
        // machined chamfer of the cap catching the light, and the spun cap.
        const auto turning = (float) juce::roundToInt (w * scale * 0.9f);

        g.saveState();
        g.reduceClipRegion (draw::circle (c, w * skirtRadius));
        draw::fillPixels (
            g, Rectangle<float> (w, h),
            [&] (float x, float y)
            {
                const auto r = c.getDistanceFrom ({ x, y }) / w;
                const auto angle = std::atan2 (x - c.x, c.y - y);

                if (r > 0.405f)
                {
                    const auto ridge = std::cos (angle * 36.0f);
                    return draw::mixLevels (Colour (0xff2c2d31), Colour (0xff101113), (r - 0.405f) / 0.04f, 10.0f * ridge);
                }

                if (r > 0.345f)
                    return draw::mixLevels (Colour (0xff1f2024), Colour (0xff2e2f34), (r - 0.345f) / 0.06f, 0.0f);

                if (r > 0.315f)
                {
                    const auto t = (r - 0.315f) / 0.03f;
                    return draw::mixLevels (Colour (0xff45444a), Colour (0xffc2beb8), t * t, 0.0f);
                }

                const auto u = r / 0.315f;
                const auto sheen = 16.0f * std::exp (-std::pow ((u - 0.6f) / 0.22f, 2.0f)) - 6.0f * u;
                const auto grooves = 4.0f * (2.0f * draw::hash ((int) (u * turning), 3, 17) - 1.0f);
                return draw::mixLevels (Colour (0xff4a4b50), Colour (0xff3a3b40), u, sheen + grooves);
            },
            3);
        g.restoreState();

        g.setColour (Colours::black.withAlpha (0.6f));
        g.strokePath (draw::circle (c, w * skirtRadius), juce::PathStrokeType (w * 0.01f));

        // Pointer line at twelve o'clock, from near the centre to the skirt's edge.
        const auto from = draw::polar (c, w * 0.1f, 0.0f);
        const auto to = draw::polar (c, w * 0.425f, 0.0f);
        g.setColour (Colours::black.withAlpha (0.5f));
        draw::line (g, from, to, w * 0.078f);
        g.setColour (palette::pointer);
        draw::line (g, from, to, w * 0.048f);
    }

    void paintDial (juce::Graphics& g, float w, float h, const DialStyle& style)
    {
        const auto c = Point<float> (w * style.centreX, h * style.centreY);
        knobShadow (g, c, w * 0.5f);

        const auto inner = w * 0.305f;
        const auto steps = juce::jmax (1, style.ticks - 1);

        g.setColour (palette::caption);

        for (int i = 0; i < style.ticks; ++i)
        {
            const auto angle = -0.5f * knobSweep + knobSweep * (float) i / (float) steps;
            const auto major = i == 0 || i == steps || (style.majorEvery > 0 && i % style.majorEvery == 0);

            const auto length = w * (major ? style.minorLength * 1.6f : style.minorLength);
            draw::line (g, draw::polar (c, inner, angle), draw::polar (c, inner + length, angle), w * (major ? 0.022f : 0.018f));
        }
    }

    void paintFreqDial (juce::Graphics& g, float w, float h)
    {
        // The selector sits a little right of the dial's centre (the editor draws the dial 0.6 % of
        // its block's width further left than the display over it).
        const auto shift = w * 0.0075f;
        const auto c = Point<float> (w * 0.5f + shift, h * 0.5f);

        // A dark, sunken disc.
        const auto disc = draw::circle (c, w * 0.475f);
        g.setGradientFill (
            juce::ColourGradient (Colour (0xff1b1c1e), c, Colour (0xff0c0c0d), c.translated (w * 0.475f, 0.0f), true));
        g.fillPath (disc);
        draw::innerShadow (g, disc, Colours::black, w * 0.04f, { w * 0.012f, w * 0.02f });
        draw::bevel (g, disc, w * 0.012f, 0.12f, 0.3f, false);

        // The red track along which the display's dot runs: the dot's own path, sampled finely.
        Path track;

        for (int i = 0; i <= 96; ++i)
        {
            const auto p = freqDotCentre ((float) i / 96.0f, w).translated (shift, 0.0f);

            if (i == 0)
                track.startNewSubPath (p);
            else
                track.lineTo (p);
        }

        const juce::PathStrokeType groove (w * 0.05f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);
        Path grooveShape;
        groove.createStrokedPath (grooveShape, track);
        draw::dropShadow (g, grooveShape, palette::readoutRed.withAlpha (0.35f), w * 0.03f);
        g.setColour (Colour (0xff3a0504));
        g.fillPath (grooveShape);
        g.setColour (palette::readoutRed.withAlpha (0.45f));
        g.strokePath (track, juce::PathStrokeType (w * 0.012f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));

        // Six marks at the selector's positions, just inside the rim.
        g.setColour (palette::caption);

        for (int i = 0; i < 6; ++i)
            g.fillPath (draw::circle (draw::polar (c, w * 0.455f, -0.5f * freqSweep + freqSweep * (float) i / 5.0f), w * 0.014f));

        knobShadow (g, c, w * 0.65f);
    }
}
