/*
 * Paints the raster pictures of the editor's shell: the chassis with its face plate and wells, the
 * corner screw, the size switch, the readout frame, the key button and the message panel. Each
 * public painter receives a Graphics and the picture's width and height in picture units, and
 * builds its shape from rounded paths, shadows, bevels and gradients using the draw helpers and
 * palette colours. Layers go back to front, with drop shadows before their shape and bevels after
 * it. The helpers in the unnamed namespace are pieces several painters share.
 */
#include "Draw.h"
#include "Painters.h"
#include "Palette.h"

namespace artgen
{
    namespace
    {
        // The background's geometry in editor pixels at the normal size (the picture's own units).
        // The face plate is bolted on where the editor draws its four screws; the wells hold the two
        // delay lines and the master column, a few pixels clear of every control placed over them.
        const Rectangle<float> facePlate { 38.0f, 64.0f, 1132.0f, 454.0f };
        // The first line well ends at y 282 and the second starts at 293, leaving an 11-unit strip
        // of plate between them.
        const Rectangle<float> lineWells[] { { 70.0f, 112.0f, 950.0f, 170.0f }, { 70.0f, 293.0f, 950.0f, 179.0f } };
        // Spans both line wells in height, from 112 to 472, and starts 10 units right of where
        // they end at 1020.
        const Rectangle<float> masterWell { 1030.0f, 112.0f, 128.0f, 360.0f };

        // The seed goes to fillBrushed; paintBackground hands each well a different one.
        void paintWell (juce::Graphics& g, Rectangle<float> area, juce::uint32 seed)
        {
            const auto well = draw::roundedRect (area, 5.0f);
            draw::fillBrushed (g, well, palette::wellTop, palette::wellBottom, 0.9f, seed);
            // Inner shadow after the fill and bevel last, so the edge highlight sits on top of the
            // shadow.
            draw::innerShadow (g, well, Colours::black.withAlpha (0.9f), 5.0f, { 1.5f, 2.2f });
            draw::bevel (g, well, 1.0f, 0.09f, 0.5f, false);
        }

        // Smoked glass in a machined bezel, shared by both readouts.
        void paintGlassWindow (juce::Graphics& g, Rectangle<float> area, float corner, float rim)
        {
            const auto bezel = draw::roundedRect (area, corner);
            draw::raisedShape (g, bezel, palette::anodisedLit, palette::anodisedShaded, 0.8f);

            // The glass sits rim units inside the bezel; its corner is clamped to at least 1, so a
            // rim wider than the corner, say corner 3 and rim 3.8, still gives a rounded 1-unit
            // corner.
            const auto cut = area.reduced (rim);
            const auto glassCorner = juce::jmax (1.0f, corner - rim);
            g.setColour (Colours::black);
            g.fillPath (draw::roundedRect (cut, glassCorner));

            // The glass is inset 0.7 from the black cut, leaving a thin dark line between bezel
            // and glass.
            const auto glassArea = cut.reduced (0.7f);
            const auto glass = draw::roundedRect (glassArea, glassCorner * 0.8f);
            // Radial gradient: the centre colour at the middle, the edge colour reached at the
            // top-left corner.
            g.setGradientFill (juce::ColourGradient (palette::glassCentre, glassArea.getCentre(), palette::glassEdge,
                                                     { glassArea.getX(), glassArea.getY() }, true));
            g.fillPath (glass);
            draw::innerShadow (g, glass, Colours::black.withAlpha (0.95f), 2.2f, { 0.6f, 1.0f });

            // The reflection of the room in the glass: a soft band over its upper part.
            g.saveState();
            // Clipping to the glass keeps the sheen's square top corners inside the rounded glass;
            // restoreState lifts the clip for later drawing.
            g.reduceClipRegion (glass);
            Path sheen;
            sheen.startNewSubPath (glassArea.getX(), glassArea.getY());
            sheen.lineTo (glassArea.getRight(), glassArea.getY());
            // The band runs down 30% of the right edge, then curves to 55% of the left, so it is
            // deeper on the left.
            sheen.lineTo (glassArea.getRight(), glassArea.getY() + glassArea.getHeight() * 0.3f);
            sheen.quadraticTo (glassArea.getCentreX(), glassArea.getY() + glassArea.getHeight() * 0.42f, glassArea.getX(),
                               glassArea.getY() + glassArea.getHeight() * 0.55f);
            sheen.closeSubPath();
            g.setGradientFill (
                draw::verticalGradient (glassArea, Colours::white.withAlpha (0.075f), Colours::white.withAlpha (0.012f)));
            g.fillPath (sheen);
            g.restoreState();
        }

        // Small countersunk screw for panels: a cross-head in satin steel.
        void paintSmallScrew (juce::Graphics& g, Point<float> centre, float radius)
        {
            const auto head = draw::circle (centre, radius);
            draw::dropShadow (g, head, Colours::black.withAlpha (0.7f), radius * 0.35f, { radius * 0.12f, radius * 0.2f });
            g.setGradientFill (draw::domeGradient (centre, radius, palette::steelMid, palette::steelShaded.darker (0.4f)));
            g.fillPath (head);
            draw::bevel (g, head, radius * 0.14f, 0.35f, 0.4f, true);

            g.setColour (Colours::black.withAlpha (0.75f));
            const auto arm = radius * 0.55f;
            // The cross arms reach 0.55 of the radius each way and are 0.26 of the radius thick.
            draw::line (g, centre.translated (-arm, 0.0f), centre.translated (arm, 0.0f), radius * 0.26f);
            draw::line (g, centre.translated (0.0f, -arm), centre.translated (0.0f, arm), radius * 0.26f);
        }
    }

    void paintBackground (juce::Graphics& g, float w, float h)
    {
        const auto all = Rectangle<float> (w, h);

        // Chassis: powder-coated, a little darker than the plate bolted onto it.
        draw::fillPixels (g, all,
                          [&] (float x, float y) {
                              // Blends top to bottom by y / h, with fixed-scale grain at 0.6
                              // strength.
                              return draw::mixLevels (palette::chassisTop, palette::chassisBottom, y / h,
                                                      0.6f * draw::brushGrain (x, y, 2.0f, 11));
                          });
        draw::bevel (g, draw::roundedRect (all, 0.0f), 1.5f, 0.07f, 0.6f, true);

        // Face plate: brushed graphite with a soft sheen where the light comes from.
        const auto plate = draw::roundedRect (facePlate, 6.0f);
        draw::dropShadow (g, plate, Colours::black.withAlpha (0.75f), 6.0f, { 2.0f, 3.0f });

        const auto scale = draw::pixelScale (g);
        g.saveState();
        // fillPixels covers the plate's square bounds; the clip keeps its corners round to match
        // the plate path and its shadow.
        g.reduceClipRegion (plate);
        draw::fillPixels (g, facePlate,
                          [&] (float x, float y)
                          {
                              const auto u = (x - facePlate.getX()) / facePlate.getWidth();
                              const auto v = (y - facePlate.getY()) / facePlate.getHeight();
                              // u and v run 0 to 1 across the plate. The sheen is a Gaussian
                              // peaking at 6 on the top edge at u 0.22; at u 0.67, v 0 it is 6/e,
                              // about 2.2. The blend runs from plateLit at the top left (0) to
                              // plateShaded at the bottom right (1).
                              const auto dx = (u - 0.22f) / 0.45f;
                              const auto dy = v / 0.8f;
                              const auto sheen = 6.0f * std::exp (-(dx * dx + dy * dy));
                              return draw::mixLevels (palette::plateLit, palette::plateShaded,
                                                      juce::jlimit (0.0f, 1.0f, 0.45f * u + 0.55f * v),
                                                      sheen + 2.8f * draw::brushGrain (x, y, scale, 5));
                          });
        g.restoreState();
        draw::bevel (g, plate, 1.6f, 0.2f, 0.65f, true);

        // The wells, sunk into the plate.
        juce::uint32 seed = 21;

        // Post-increment gives the line wells seeds 21 and 22 and leaves 23 for the master well.
        for (auto& area : lineWells)
            paintWell (g, area, seed++);

        paintWell (g, masterWell, seed);
    }

    void paintScrew (juce::Graphics& g, float w, float h)
    {
        const auto centre = Point<float> (w * 0.5f, h * 0.5f);

        // The countersink in the plate.
        const auto sink = draw::circle (centre, w * 0.37f);
        // The countersink radius is 0.37 of the width and the head 0.3, leaving a 0.07-wide ring
        // of sink around the head; every size here follows w alone.
        g.setGradientFill (draw::litGradient (sink.getBounds(), Colour (0xff0b0b0c), Colour (0xff1e1f22)));
        g.fillPath (sink);
        draw::bevel (g, sink, w * 0.03f, 0.12f, 0.6f, false);

        // A button-head hex screw in satin steel.
        const auto radius = w * 0.3f;
        const auto head = draw::circle (centre, radius);
        draw::dropShadow (g, head, Colours::black.withAlpha (0.85f), w * 0.05f, { w * 0.02f, w * 0.035f });
        g.setGradientFill (draw::domeGradient (centre, radius, Colour (0xffc4c0bb), Colour (0xff2c2b2a)));
        g.fillPath (head);
        draw::bevel (g, head, w * 0.025f, 0.3f, 0.45f, true);
        g.setColour (Colours::black.withAlpha (0.55f));
        g.strokePath (head, juce::PathStrokeType (w * 0.012f));

        Path socket;
        // Six-sided socket of radius 0.105 w, turned by pi / 6, a 30-degree rotation.
        socket.addPolygon (centre, 6, w * 0.105f, juce::MathConstants<float>::pi / 6.0f);
        g.setColour (Colour (0xff0e0e0f));
        g.fillPath (socket);
        draw::innerShadow (g, socket, Colours::black, w * 0.03f, { w * 0.01f, w * 0.015f });
        draw::bevel (g, socket, w * 0.018f, 0.3f, 0.0f, false);

        // Glint of the light on the dome.
        draw::dropShadow (g, draw::circle (centre.translated (-radius * 0.38f, -radius * 0.42f), radius * 0.16f),
                          Colours::white.withAlpha (0.45f), w * 0.04f);
    }

    void paintSizeSwitch (juce::Graphics& g, float w, float h)
    {
        // The 1.3-unit inset leaves room inside the picture for the key's drop shadow, offset 0.5
        // right and 0.9 down.
        const auto area = Rectangle<float> (w, h).reduced (1.3f);
        const auto key = draw::roundedRect (area, 3.0f);
        draw::dropShadow (g, key, Colours::black.withAlpha (0.8f), 1.4f, { 0.5f, 0.9f });
        draw::raisedShape (g, key, palette::anodisedLit.brighter (0.15f), palette::anodisedShaded, 0.9f);

        // Two arrows apart along the diagonal: the window grows and shrinks.
        const auto c = area.getCentre();
        // Each arrow starts one unit off the centre, so the two leave a small gap, and runs out
        // along the diagonal by 0.3 of the shorter side: a 20 by 20 picture gives an area of 17.4
        // and a reach of 5.22.
        const auto reach = juce::jmin (area.getWidth(), area.getHeight()) * 0.3f;
        Path arrows;
        arrows.addArrow ({ c.translated (-1.0f, -1.0f), c.translated (-reach, -reach) }, 1.3f, 4.2f, 3.6f);
        arrows.addArrow ({ c.translated (1.0f, 1.0f), c.translated (reach, reach) }, 1.3f, 4.2f, 3.6f);
        g.setColour (palette::legend);
        g.fillPath (arrows);
    }

    void paintReadoutFrame (juce::Graphics& g, float w, float h)
    {
        const auto area = Rectangle<float> (w, h).reduced (0.5f);
        // Corner and rim grow with height up to their caps: at h 30 they are 4.8 and 3; the corner
        // reaches 5 at h 31.25 and the rim 3.8 at h 38.
        paintGlassWindow (g, area, juce::jmin (h * 0.16f, 5.0f), juce::jmin (h * 0.1f, 3.8f));
    }

    void paintKeyButton (juce::Graphics& g, float w, float h)
    {
        // A square-edged key: a lighter machined rim around a dark, slightly dished face.
        const auto area = Rectangle<float> (w, h).reduced (1.6f, 2.0f).translated (-0.3f, -0.4f);
        const auto rim = draw::roundedRect (area, 5.0f);
        draw::dropShadow (g, rim, Colours::black.withAlpha (0.8f), 1.6f, { 0.6f, 1.0f });
        draw::raisedShape (g, rim, Colour (0xff55565b), Colour (0xff222326), 0.8f);

        // The face sits 2.2 inside the rim, so the raised rim shows as a 2.2-unit band around it.
        const auto faceArea = area.reduced (2.2f);
        const auto face = draw::roundedRect (faceArea, 3.5f);
        g.setGradientFill (draw::verticalGradient (faceArea, Colour (0xff1d1e21), Colour (0xff2c2d31)));
        g.fillPath (face);
        draw::bevel (g, face, 0.9f, 0.12f, 0.45f, false);
    }

    void paintMessagePanel (juce::Graphics& g, float w, float h)
    {
        const auto area = Rectangle<float> (w, h).reduced (6.0f);
        // The corner radius follows height: a 400-high panel gets 22, and the field inside uses 2
        // less.
        const auto corner = h * 0.055f;
        const auto panel = draw::roundedRect (area, corner);
        draw::dropShadow (g, panel, Colours::black.withAlpha (0.8f), 5.0f, { 1.0f, 2.0f });

        // A lighter rim, then the brushed field.
        draw::raisedShape (g, panel, Colour (0xff5a5b60), Colour (0xff1e1f22), 1.0f);
        const auto fieldArea = area.reduced (2.5f);
        const auto field = draw::roundedRect (fieldArea, corner - 2.0f);
        draw::fillBrushed (g, field, palette::plateLit, palette::plateShaded.darker (0.2f), 2.0f, 41);
        draw::bevel (g, field, 1.0f, 0.08f, 0.5f, false);

        // Screws sit this far in from each field corner, in both x and y.
        const auto inset = corner * 0.95f;

        // For each field corner the offset points toward the panel's centre: left corners move
        // right, top corners move down. The screw radius is 2.2% of height, so 8.8 on a 400-high
        // panel.
        for (auto at : { fieldArea.getTopLeft(), fieldArea.getTopRight(), fieldArea.getBottomLeft(), fieldArea.getBottomRight() })
            paintSmallScrew (g,
                             at
                                 + Point<float> (at.x < area.getCentreX() ? inset : -inset,
                                                 at.y < area.getCentreY() ? inset : -inset),
                             h * 0.022f);
    }
}
