/*
 * Paints lamp and button pictures by stacking layers outermost first: an optional halo of light on
 * the panel, a steel bezel with its shadow, a dark seat ring and a glass lens. Each layer's area
 * is shrunk from the one before, so every layer shows only as a rim around the next. Only the halo
 * and the lens depend on `lit`, and the halo draws nothing when off. All sizes are fractions of
 * the picture's width or height. paintSymbolButton puts a domed cap and a stroked legend where the
 * lens would be.
 */
#include "Draw.h"
#include "Painters.h"
#include "Palette.h"

namespace artgen
{
    namespace
    {
        // Coloured glass: dark and glossy when off; when lit a hot core, the full colour towards
        // the rim, and a glow that spills over whatever surrounds the lens.
        void paintLens (juce::Graphics& g, const Path& lens, Colour light, bool lit, float glowRadius)
        {
            // reach is half the larger side and becomes the radial gradient's radius. A 40 x 10
            // lens gets reach 20, so its long ends reach the rim colour while its top and bottom
            // edges, 5 units out, sit only a quarter of the way there.
            const auto area = lens.getBounds();
            const auto centre = area.getCentre();
            const auto reach = juce::jmax (area.getWidth(), area.getHeight()) * 0.5f;

            if (lit)
            {
                // The glow is drawn before the glass fill, which covers its inside, so only the
                // light spilling past the lens edge stays visible.
                draw::dropShadow (g, lens, light.withAlpha (0.75f), glowRadius);
                // The hot core is 70 % of the way to white and sits a tenth of the height above
                // the middle. At 0.45 of the radius the colour is 15 % towards white, and it
                // darkens to the rim.
                juce::ColourGradient glass (light.interpolatedWith (Colours::white, 0.7f),
                                            centre.translated (0.0f, -0.1f * area.getHeight()), light.darker (0.35f),
                                            centre.translated (reach, 0.0f), true);
                glass.addColour (0.45, light.interpolatedWith (Colours::white, 0.15f));
                g.setGradientFill (glass);
            }
            else
            {
                // When off, the glossy centre drops to 15 % of the height below the middle, and
                // brightness falls from 30 % there to 7 % at the rim.
                g.setGradientFill (juce::ColourGradient (light.withMultipliedBrightness (0.3f).withMultipliedSaturation (0.7f),
                                                         centre.translated (0.0f, 0.15f * area.getHeight()),
                                                         light.withMultipliedBrightness (0.07f), centre.translated (reach, 0.0f),
                                                         true));
            }

            // A single fill serves both states with whichever gradient was set above.
            g.fillPath (lens);
            // The rim shadow is radius a quarter of reach and is pushed down by 8 % of reach. It
            // is much heavier when off (0.8 against 0.35).
            draw::innerShadow (g, lens, Colours::black.withAlpha (lit ? 0.35f : 0.8f), reach * 0.25f, { 0.0f, reach * 0.08f });

            // The window's reflection, upper left.
            const auto glintArea = Rectangle<float> (area.getWidth() * 0.42f, area.getHeight() * 0.24f)
                                       .withCentre (centre.translated (-area.getWidth() * 0.14f, -area.getHeight() * 0.24f));
            Path glint;
            glint.addEllipse (glintArea);
            // The reflection has no solid fill: it is only a soft glow of the ellipse, brighter
            // when the lamp is lit.
            draw::dropShadow (g, glint, Colours::white.withAlpha (lit ? 0.55f : 0.22f), glintArea.getHeight() * 0.35f);
        }

        // A polished steel bezel around an opening.
        void paintBezel (juce::Graphics& g, const Path& outer, float shadowSize)
        {
            // One size drives both the shadow's blur and its offset down and to the right, and it
            // sets the bevel depth at 0.4 of itself.
            draw::dropShadow (g, outer, Colours::black.withAlpha (0.85f), shadowSize, { shadowSize * 0.45f, shadowSize * 0.8f });
            g.setGradientFill (draw::litGradient (outer.getBounds(), palette::steelLit, palette::steelShaded));
            g.fillPath (outer);
            draw::bevel (g, outer, shadowSize * 0.4f, 0.5f, 0.5f, true);
        }

        // Light from a lit lens falling on the panel around its bezel.
        void paintHalo (juce::Graphics& g, const Path& bezel, Colour light, bool lit, float radius)
        {
            // An unlit lamp casts nothing.
            if (lit)
                draw::dropShadow (g, bezel, light.withAlpha (0.35f), radius);
        }

        // The dark ring between a bezel and the lens it holds.
        void paintSeat (juce::Graphics& g, const Path& seat)
        {
            g.setColour (Colour (0xff0a0a0b));
            g.fillPath (seat);
        }
    }

    void paintPillLamp (juce::Graphics& g, float w, float h, Colour light, bool lit)
    {
        // The halo is drawn before the bezel, which covers its inside. With h = 20 the seat is 1.4
        // units inside the bezel area and the lens a further 0.6 inside, so the visible seat ring
        // is 0.6 wide.
        const auto area = Rectangle<float> (w, h).reduced (w * 0.1f, h * 0.15f);
        const auto bezel = draw::roundedRect (area, area.getHeight() * 0.3f);
        paintHalo (g, bezel, light, lit, h * 0.08f);
        paintBezel (g, bezel, h * 0.05f);
        const auto seatArea = area.reduced (h * 0.07f);
        paintSeat (g, draw::roundedRect (seatArea, seatArea.getHeight() * 0.25f));
        const auto lensArea = seatArea.reduced (h * 0.03f);
        paintLens (g, draw::roundedRect (lensArea, lensArea.getHeight() * 0.22f), light, lit, h * 0.11f);
    }

    void paintRoundLamp (juce::Graphics& g, float w, float h, Colour light, bool lit)
    {
        const auto c = Point<float> (w * 0.5f, h * 0.5f);
        // Halo and bezel share radius 0.36. The bezel ring then runs down to the seat at 0.28, and
        // the seat shows between 0.28 and the lens at 0.25.
        paintHalo (g, draw::circle (c, w * 0.36f), light, lit, w * 0.08f);
        paintBezel (g, draw::circle (c, w * 0.36f), w * 0.06f);
        paintSeat (g, draw::circle (c, w * 0.28f));
        paintLens (g, draw::circle (c, w * 0.25f), light, lit, w * 0.1f);
    }

    void paintLedKey (juce::Graphics& g, float w, float h, Colour light, bool lit)
    {
        const auto c = Point<float> (w * 0.5f, h * 0.5f);
        const auto cap = draw::circle (c, w * 0.42f);
        // The key's own body is drawn first, and a smaller bezel and lens are set into its middle.
        draw::dropShadow (g, cap, Colours::black.withAlpha (0.85f), w * 0.05f, { w * 0.02f, w * 0.035f });
        g.setGradientFill (draw::domeGradient (c, w * 0.42f, Colour (0xff45464b), Colour (0xff141518)));
        g.fillPath (cap);
        draw::bevel (g, cap, w * 0.025f, 0.22f, 0.5f, true);

        paintBezel (g, draw::circle (c, w * 0.21f), w * 0.03f);
        paintSeat (g, draw::circle (c, w * 0.17f));
        paintLens (g, draw::circle (c, w * 0.15f), light, lit, w * 0.1f);
    }

    void paintLensButton (juce::Graphics& g, float w, float h, Colour light, bool lit)
    {
        const auto area = Rectangle<float> (w, h).reduced (w * 0.075f, h * 0.11f);
        const auto bezel = draw::roundedRect (area, h * 0.13f);
        paintHalo (g, bezel, light, lit, h * 0.08f);
        paintBezel (g, bezel, h * 0.05f);
        const auto seatArea = area.reduced (h * 0.065f);
        paintSeat (g, draw::roundedRect (seatArea, h * 0.09f));
        paintLens (g, draw::roundedRect (seatArea.reduced (h * 0.025f), h * 0.07f), light, lit, h * 0.09f);
    }

    void paintModeKey (juce::Graphics& g, float w, float h, Colour light, bool lit)
    {
        // A dark key with a slim light window along its upper part.
        const auto area = Rectangle<float> (w, h).reduced (w * 0.07f, h * 0.1f);
        const auto key = draw::roundedRect (area, h * 0.11f);
        draw::dropShadow (g, key, Colours::black.withAlpha (0.85f), h * 0.05f, { h * 0.02f, h * 0.04f });
        draw::raisedShape (g, key, Colour (0xff46474c), Colour (0xff17181b), h * 0.025f);

        const auto faceArea = area.reduced (h * 0.06f);
        const auto face = draw::roundedRect (faceArea, h * 0.08f);
        g.setGradientFill (draw::verticalGradient (faceArea, Colour (0xff222326), Colour (0xff303135)));
        g.fillPath (face);

        // The window is 62 % of the face wide and 20 % high, centred 30 % of the way down the
        // face.
        const auto window = Rectangle<float> (faceArea.getWidth() * 0.62f, faceArea.getHeight() * 0.2f)
                                .withCentre ({ faceArea.getCentreX(), faceArea.getY() + faceArea.getHeight() * 0.3f });
        // The seat extends 0.02 h beyond the window on every side, so it frames the lens with a
        // dark edge.
        paintSeat (g, draw::roundedRect (window.expanded (h * 0.02f), window.getHeight() * 0.5f));
        paintLens (g, draw::roundedRect (window, window.getHeight() * 0.45f), light, lit, h * 0.08f);
    }

    void paintSymbolButton (juce::Graphics& g, float w, float h, const Path& symbol)
    {
        const auto c = Point<float> (w * 0.5f, h * 0.5f);
        paintBezel (g, draw::circle (c, w * 0.455f), w * 0.035f);
        paintSeat (g, draw::circle (c, w * 0.405f));

        const auto cap = draw::circle (c, w * 0.385f);
        g.setGradientFill (draw::domeGradient (c, w * 0.385f, Colour (0xff45464b), Colour (0xff131417)));
        g.fillPath (cap);
        draw::bevel (g, cap, w * 0.02f, 0.2f, 0.5f, true);

        const juce::PathStrokeType stroke (w * 0.05f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);
        // The symbol is given in unit coordinates and is scaled to the picture here.
        const auto toPicture = juce::AffineTransform::scale (w, h);
        g.setColour (Colours::black.withAlpha (0.6f));
        // A dark copy, nudged down and right, is drawn first so the legend appears raised.
        g.strokePath (symbol, stroke, toPicture.translated (w * 0.006f, h * 0.012f));
        g.setColour (palette::legend);
        g.strokePath (symbol, stroke, toPicture);
    }
}
