#include "Draw.h"
#include "Painters.h"
#include "Palette.h"

namespace artgen
{
    namespace
    {
        // The sunken slot a fader runs in.
        void paintSlot (juce::Graphics& g, Rectangle<float> area)
        {
            const auto slot = draw::roundedRect (area, area.getWidth() * 0.5f);
            g.setColour (Colour (0xff060607));
            g.fillPath (slot);
            draw::innerShadow (g, slot, Colours::black, area.getWidth() * 0.3f,
                               { area.getWidth() * 0.08f, area.getWidth() * 0.15f });
            draw::bevel (g, slot, area.getWidth() * 0.12f, 0.14f, 0.6f, false);
        }

        // Scale marks beside a slot: eleven, the ends and the middle long. `first` and `last` are the
        // heights (fractions of the picture) where the cap's centre line stands at values 1 and 0.
        void paintScale (juce::Graphics& g, float w, float h, float first, float last, float thickness)
        {
            g.setColour (palette::caption);

            for (int i = 0; i <= 10; ++i)
            {
                const auto y = h * (first + (last - first) * (float) i / 10.0f);
                const auto major = i % 5 == 0;
                const auto outer = major ? 0.05f : 0.15f;
                draw::line (g, { w * outer, y }, { w * 0.33f, y }, thickness * (major ? 1.3f : 1.0f));
                draw::line (g, { w * (1.0f - outer), y }, { w * 0.67f, y }, thickness * (major ? 1.3f : 1.0f));
            }
        }
    }

    void paintMainFaderTrack (juce::Graphics& g, float w, float h)
    {
        // The cap's centre line runs from 7.9 % to 92.1 % of the track (its image fills the lower
        // four fifths of a cap a fifth of the track high, and overshoots the top by a fifth of itself).
        paintSlot (g, Rectangle<float> (w * 0.13f, h * 0.92f).withCentre ({ w * 0.5f, h * 0.5f }));
        paintScale (g, w, h, 0.079f, 0.921f, w * 0.022f);
    }

    void paintLineFaderTrack (juce::Graphics& g, float w, float h)
    {
        // A small plate of its own; the cap's centre line runs from 11.7 % to 88.3 % of it.
        const auto plate = draw::roundedRect (Rectangle<float> (w, h).reduced (0.6f), w * 0.1f);
        draw::fillBrushed (g, plate, Colour (0xff2c2d31), Colour (0xff1a1b1e), 1.6f, 53);
        draw::bevel (g, plate, 0.9f, 0.18f, 0.6f, true);

        paintSlot (g, Rectangle<float> (w * 0.12f, h * 0.86f).withCentre ({ w * 0.5f, h * 0.5f }));
        paintScale (g, w, h, 0.117f, 0.883f, w * 0.024f);
    }

    void paintFaderCap (juce::Graphics& g, float w, float h)
    {
        // Seen from above: a machined cap with a dished grip, lit along its top edge, and a white
        // line across its middle that reads against the scale.
        const auto body = Rectangle<float> (w, h).reduced (w * 0.06f, h * 0.08f).translated (-w * 0.015f, -h * 0.015f);
        const auto cap = draw::roundedRect (body, h * 0.1f);
        draw::dropShadow (g, cap, Colours::black.withAlpha (0.9f), h * 0.07f, { w * 0.02f, h * 0.05f });

        juce::ColourGradient dish (Colour (0xff6a6b70), body.getX(), body.getY(), Colour (0xff4a4b50), body.getX(),
                                   body.getBottom(), false);
        dish.addColour (0.12, Colour (0xff45464b));
        dish.addColour (0.46, Colour (0xff1f2023));
        dish.addColour (0.54, Colour (0xff1f2023));
        dish.addColour (0.9, Colour (0xff35363a));
        g.setGradientFill (dish);
        g.fillPath (cap);

        // Grip ridges in each half of the dish.
        g.saveState();
        g.reduceClipRegion (cap);

        for (int i = 1; i <= 3; ++i)
        {
            for (auto sign : { -1.0f, 1.0f })
            {
                const auto y = body.getCentreY() + sign * body.getHeight() * (0.07f + 0.11f * (float) i);
                g.setColour (Colours::black.withAlpha (0.45f));
                g.fillRect (Rectangle<float> (body.getX(), y - h * 0.012f, body.getWidth(), h * 0.024f));
                g.setColour (Colours::white.withAlpha (0.08f));
                g.fillRect (Rectangle<float> (body.getX(), y + h * 0.012f, body.getWidth(), h * 0.016f));
            }
        }

        // Sides turn away from the light.
        juce::ColourGradient sides (Colours::black.withAlpha (0.35f), body.getX(), 0.0f, Colours::black.withAlpha (0.35f),
                                    body.getRight(), 0.0f, false);
        sides.addColour (0.18, Colours::transparentBlack);
        sides.addColour (0.82, Colours::transparentBlack);
        g.setGradientFill (sides);
        g.fillPath (cap);
        g.restoreState();

        draw::bevel (g, cap, h * 0.03f, 0.3f, 0.6f, true);

        // The reading line, exactly at the picture's middle.
        const auto lineArea = Rectangle<float> (body.getWidth() * 0.86f, h * 0.07f).withCentre ({ body.getCentreX(), h * 0.5f });
        g.setColour (Colours::black.withAlpha (0.6f));
        g.fillRoundedRectangle (lineArea.expanded (h * 0.015f), h * 0.03f);
        g.setColour (palette::pointer);
        g.fillRoundedRectangle (lineArea, h * 0.02f);
    }
}
