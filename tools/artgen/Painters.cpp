/*
 * Draws the catalogue's pictures: each paint function fills a juce::Graphics at the picture's
 * listed size w x h, with every position, radius and stroke width given as a fraction of w or h,
 * so one painter serves any listed size. Colours come from the shared palette, and most surfaces
 * are built from fillVerticalGradient or a diagonal ColourGradient. The symbol functions return
 * open paths in a unit square, which paintShapeButton scales by (w, h) when stroking. captionSvg,
 * warningSvg and crossSvg return SVG text instead of drawing, and captionSvg turns font outlines
 * into SVG path data through pathToSvg.
 */
#include "Painters.h"

#include "Artwork.h"
#include "Palette.h"

namespace artgen
{
    namespace
    {
        using juce::Colour;
        using juce::ColourGradient;
        using juce::Rectangle;

        // The gradient runs from the top edge to the bottom edge at the same x, so the colour
        // changes only downwards. A corner of 0 gives a plain rectangle, as paintBackground uses.
        void fillVerticalGradient (juce::Graphics& g, Rectangle<float> area, Colour top, Colour bottom, float corner)
        {
            g.setGradientFill (ColourGradient (top, area.getX(), area.getY(), bottom, area.getX(), area.getBottom(), false));
            g.fillRoundedRectangle (area, corner);
        }

        juce::String pathToSvg (const juce::Path& path)
        {
            // The framework's path text writes lower-case command letters with absolute
            // coordinates, but SVG reads lower case as relative, so each letter is raised to upper
            // case. "z" is matched without a trailing space because a closing mark can end the
            // string.
            return path.toString()
                .replace ("m ", "M ")
                .replace ("l ", "L ")
                .replace ("q ", "Q ")
                .replace ("c ", "C ")
                .replace ("z", "Z");
        }
    }

    void paintBackground (juce::Graphics& g, float w, float h)
    {
        fillVerticalGradient (g, { 0.0f, 0.0f, w, h }, palette::panelLight, palette::panelDark, 0.0f);

        // A faint bevel along the edges of the face plate.
        g.setColour (juce::Colours::white.withAlpha (0.08f));
        // The light line is inset by one unit and drawn first, and the dark line then lies on the
        // outer edge, so the two never overlap.
        g.drawRect (Rectangle<float> (0.0f, 0.0f, w, h).reduced (1.0f), 1.0f);
        g.setColour (juce::Colours::black.withAlpha (0.5f));
        g.drawRect (Rectangle<float> (0.0f, 0.0f, w, h), 1.0f);
    }

    void paintScrew (juce::Graphics& g, float w, float h)
    {
        // Insets the head by 12 % of the width on each side. At the 36.24-unit size the editor
        // places screws at, that is about 4.35 units.
        const auto area = Rectangle<float> (w, h).reduced (w * 0.12f);
        g.setGradientFill (ColourGradient (palette::metalLight, area.getX(), area.getY(), palette::metalDark,
                                           area.getRight(), area.getBottom(), false));
        g.fillEllipse (area);
        g.setColour (juce::Colours::black.withAlpha (0.6f));
        g.drawEllipse (area, w * 0.02f);

        juce::Path slot;
        // The slot is laid out centred on the origin, so the rotation spins it about its own
        // middle before the translation moves it onto the head's centre. Translating first would
        // swing it around the picture's corner.
        slot.addRoundedRectangle (-area.getWidth() * 0.36f, -area.getHeight() * 0.06f, area.getWidth() * 0.72f,
                                  area.getHeight() * 0.12f, area.getHeight() * 0.03f);
        g.setColour (palette::panelDark);
        g.fillPath (slot, juce::AffineTransform::rotation (0.6f).translated (area.getCentre()));
    }

    void paintSizeSwitch (juce::Graphics& g, float w, float h)
    {
        fillVerticalGradient (g, { 0.0f, 0.0f, w, h }, palette::panelLight, palette::panelDark, h * 0.15f);
        g.setColour (palette::caption);
        g.drawRoundedRectangle (Rectangle<float> (w, h).reduced (0.5f), h * 0.15f, 0.8f);

        juce::Path arrows;
        // Two arrows in the caption colour set above: one points up-left from (0.35, 0.65) to
        // (0.2, 0.3), the other down-right from (0.65, 0.35) to (0.8, 0.7).
        arrows.addArrow ({ w * 0.35f, h * 0.65f, w * 0.2f, h * 0.3f }, 1.2f, 4.0f, 3.0f);
        arrows.addArrow ({ w * 0.65f, h * 0.35f, w * 0.8f, h * 0.7f }, 1.2f, 4.0f, 3.0f);
        g.fillPath (arrows);
    }

    void paintReadoutFrame (juce::Graphics& g, float w, float h)
    {
        const auto area = Rectangle<float> (w, h);
        fillVerticalGradient (g, area, palette::metalDark, palette::panelDark, h * 0.18f);
        // The inner glass well is inset by 10 % of the height, leaving a metal rim of that width
        // around it.
        fillVerticalGradient (g, area.reduced (h * 0.1f), Colour (0xff0c0303), Colour (0xff1a0606), h * 0.12f);
    }

    void paintKnobFace (juce::Graphics& g, float w, float h)
    {
        const auto area = Rectangle<float> (w, h).reduced (w * 0.04f);
        g.setColour (juce::Colours::black.withAlpha (0.5f));
        // The shadow disc is shifted down by 2 % of the width and painted first, so it shows only
        // below the rim drawn over it.
        g.fillEllipse (area.translated (0.0f, w * 0.02f));
        g.setGradientFill (ColourGradient (palette::panelLight.brighter (0.3f), area.getX(), area.getY(),
                                           palette::panelDark, area.getRight(), area.getBottom(), false));
        g.fillEllipse (area);
        g.setColour (palette::knobBody);
        // The body is inset a further 8 % of the width, leaving the lighter gradient visible as a
        // ring around it.
        g.fillEllipse (area.reduced (w * 0.08f));

        // The pointer sits at twelve o'clock; the knob turns the whole picture.
        g.setColour (juce::Colours::white.withAlpha (0.85f));
        // The bar is 6 % wide and starts at 47 %, so it is centred on x = 0.5w. It runs from 10 %
        // to 38 % of the height.
        g.fillRoundedRectangle (Rectangle<float> (w * 0.47f, h * 0.1f, w * 0.06f, h * 0.28f), w * 0.03f);
    }

    void paintDial (juce::Graphics& g, float w, float h, int ticks, float sweepDegrees, bool ring)
    {
        const auto centre = juce::Point<float> (w * 0.5f, h * 0.5f);
        const auto outer = w * 0.48f;
        // A ring dial uses an inner radius of 0.42w, which makes its ticks 0.06w long instead of
        // 0.08w.
        const auto inner = w * (ring ? 0.42f : 0.4f);
        const auto sweep = juce::degreesToRadians (sweepDegrees);

        g.setColour (palette::caption);

        for (int i = 0; i < ticks; ++i)
        {
            // Ticks are spread evenly across the sweep, centred on twelve o'clock. With 11 ticks
            // over 270 degrees, i = 0 sits at -135 degrees and i = 10 at +135. With a single tick,
            // jmax keeps the divisor at 1, and that tick sits at -sweep / 2.
            const auto angle = -sweep * 0.5f + sweep * (float) i / (float) juce::jmax (1, ticks - 1);
            // Angles count clockwise from twelve o'clock, so 0 points straight up from the centre.
            const auto a = centre.getPointOnCircumference (inner, angle);
            const auto b = centre.getPointOnCircumference (outer, angle);
            g.drawLine ({ a, b }, w * 0.015f);
        }
    }

    void paintFreqDial (juce::Graphics& g, float w, float h)
    {
        const auto centre = juce::Point<float> (w * 0.5f, h * 0.5f);
        g.setColour (palette::panelDark);
        g.fillEllipse (Rectangle<float> (w, h).reduced (w * 0.02f));

        juce::Path arc;
        // An arc of 190 degrees over the top, from 95 degrees left of twelve o'clock to 95 degrees
        // right, at a radius of 43 % of the size.
        arc.addCentredArc (centre.x, centre.y, w * 0.43f, h * 0.43f, 0.0f, juce::degreesToRadians (-95.0f),
                           juce::degreesToRadians (95.0f), true);
        g.setColour (palette::readoutRed.withAlpha (0.55f));
        g.strokePath (arc, juce::PathStrokeType (w * 0.03f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    }

    void paintLamp (juce::Graphics& g, float w, float h, juce::Colour light, bool lit)
    {
        const auto side = juce::jmin (w, h);
        // The bezel is a square on the shorter side, centred, so a wide lamp picture still gets a
        // round lamp in its middle.
        const auto bezel = Rectangle<float> (side, side).withCentre ({ w * 0.5f, h * 0.5f }).reduced (side * 0.06f);
        g.setGradientFill (ColourGradient (palette::metalLight, bezel.getX(), bezel.getY(), palette::metalDark,
                                           bezel.getRight(), bezel.getBottom(), false));
        g.fillEllipse (bezel);

        const auto lens = bezel.reduced (side * 0.12f);
        // An unlit lamp keeps a heavily darkened version of its own colour, so the off and on
        // pictures of one light still match in hue.
        const auto glass = lit ? light : light.darker (2.2f);
        // A radial gradient centred 30 % of the way down the lens, fading to a darker edge. Lit
        // lamps get a stronger highlight (0.8 against 0.2).
        g.setGradientFill (ColourGradient (glass.brighter (lit ? 0.8f : 0.2f), lens.getCentreX(), lens.getY() + lens.getHeight() * 0.3f,
                                           glass.darker (0.5f), lens.getCentreX(), lens.getBottom(), true));
        g.fillEllipse (lens);
    }

    void paintShapeButton (juce::Graphics& g, float w, float h, const juce::Path& symbol)
    {
        const auto area = Rectangle<float> (w, h).reduced (w * 0.05f);
        g.setGradientFill (ColourGradient (palette::panelLight.brighter (0.2f), area.getX(), area.getY(),
                                           palette::panelDark, area.getRight(), area.getBottom(), false));
        g.fillEllipse (area);
        g.setColour (palette::caption);
        // The transform scales the unit-square symbol's points before stroking, so the stroke
        // width stays w * 0.045 picture units and is not scaled again.
        g.strokePath (symbol, juce::PathStrokeType (w * 0.045f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded),
                      juce::AffineTransform::scale (w, h));
    }

    void paintFaderTrack (juce::Graphics& g, float w, float h, bool wide)
    {
        // A wide track skips the backing plate and draws only the slot and the scale over whatever
        // lies beneath.
        if (! wide)
            fillVerticalGradient (g, { 0.0f, 0.0f, w, h }, palette::panelMid, palette::panelDark, w * 0.1f);

        const auto slot = Rectangle<float> (w * 0.45f, h * 0.04f, w * 0.1f, h * 0.92f);
        g.setColour (juce::Colours::black);
        g.fillRoundedRectangle (slot, w * 0.04f);

        g.setColour (palette::caption);

        // Eleven marks on each side of the slot, from 6 % to 94 % of the height. For example, i =
        // 5 lands at exactly half height, within the slot's span of 4 % to 96 %.
        for (int i = 0; i <= 10; ++i)
        {
            const auto y = h * (0.06f + 0.88f * (float) i / 10.0f);
            g.drawLine (w * 0.2f, y, w * 0.36f, y, h * 0.006f);
            g.drawLine (w * 0.64f, y, w * 0.8f, y, h * 0.006f);
        }
    }

    void paintFaderCap (juce::Graphics& g, float w, float h)
    {
        fillVerticalGradient (g, Rectangle<float> (w, h).reduced (w * 0.04f), palette::metalLight, palette::metalDark, h * 0.12f);
        g.setColour (juce::Colours::black.withAlpha (0.8f));
        // A dark grip line across the cap's middle, from 47 % to 53 % of the height.
        g.fillRect (Rectangle<float> (w * 0.1f, h * 0.47f, w * 0.8f, h * 0.06f));
    }

    void paintPlateButton (juce::Graphics& g, float w, float h)
    {
        const auto area = Rectangle<float> (w, h).reduced (1.0f);
        fillVerticalGradient (g, area, palette::metalDark, palette::panelDark, h * 0.2f);
        // An outer metal frame, then the face inset by 8 % of the height with a slightly smaller
        // corner radius.
        fillVerticalGradient (g, area.reduced (h * 0.08f), palette::panelLight, palette::panelDark, h * 0.16f);
    }

    void paintMessagePanel (juce::Graphics& g, float w, float h)
    {
        // The area is inset by two units so that the 1.5-unit border stroked on its edge stays
        // inside the picture.
        const auto area = Rectangle<float> (w, h).reduced (2.0f);
        fillVerticalGradient (g, area, palette::panelLight, palette::panelDark, h * 0.06f);
        g.setColour (palette::caption.withAlpha (0.7f));
        g.drawRoundedRectangle (area, h * 0.06f, 1.5f);
    }

    void paintLogo (juce::Graphics& g, float w, float h)
    {
        const auto area = Rectangle<float> (w, h).reduced (w * 0.05f);
        g.setColour (juce::Colour (0xff9a9a9a));
        g.drawEllipse (area, w * 0.04f);

        // One vertical stroke and a chevron opening to the right, drawn in a unit square that the
        // transform scales to w by h.
        juce::Path k;
        k.startNewSubPath (0.38f, 0.25f);
        k.lineTo (0.38f, 0.75f);
        k.startNewSubPath (0.66f, 0.25f);
        k.lineTo (0.4f, 0.5f);
        k.lineTo (0.66f, 0.75f);
        g.strokePath (k, juce::PathStrokeType (w * 0.07f, juce::PathStrokeType::mitered, juce::PathStrokeType::square),
                      juce::AffineTransform::scale (w, h));
    }

    juce::Path sineSymbol()
    {
        juce::Path p;
        p.startNewSubPath (0.25f, 0.5f);

        // 32 steps give 33 points over one full period between x = 0.25 and 0.75, with amplitude
        // 0.15. Screen y grows downwards, so the first half-wave rises: i = 8 gives the point
        // (0.375, 0.35).
        for (int i = 1; i <= 32; ++i)
        {
            const auto x = (float) i / 32.0f;
            p.lineTo (0.25f + 0.5f * x, 0.5f - 0.15f * std::sin (juce::MathConstants<float>::twoPi * x));
        }

        return p;
    }

    juce::Path squareSymbol()
    {
        juce::Path p;
        // One period of a square wave from x = 0.25 to 0.75, low at 0.6 and high at 0.4.
        p.startNewSubPath (0.25f, 0.6f);
        p.lineTo (0.25f, 0.4f);
        p.lineTo (0.5f, 0.4f);
        p.lineTo (0.5f, 0.6f);
        p.lineTo (0.75f, 0.6f);
        p.lineTo (0.75f, 0.4f);
        return p;
    }

    juce::Path rampSymbol()
    {
        juce::Path p;
        // Two rising ramps, each followed by a vertical drop.
        p.startNewSubPath (0.25f, 0.62f);
        p.lineTo (0.5f, 0.38f);
        p.lineTo (0.5f, 0.62f);
        p.lineTo (0.75f, 0.38f);
        p.lineTo (0.75f, 0.62f);
        return p;
    }

    juce::Path offSymbol()
    {
        juce::Path p;
        p.startNewSubPath (0.3f, 0.5f);
        p.lineTo (0.7f, 0.5f);
        return p;
    }

    juce::Path lowPassSymbol()
    {
        juce::Path p;
        p.startNewSubPath (0.25f, 0.42f);
        p.lineTo (0.5f, 0.42f);
        // Flat at 0.42, then a curve falling to 0.65 on the right.
        p.quadraticTo (0.62f, 0.42f, 0.72f, 0.65f);
        return p;
    }

    juce::Path peakSymbol()
    {
        juce::Path p;
        p.startNewSubPath (0.25f, 0.6f);
        p.lineTo (0.38f, 0.6f);
        // The control point at 0.2 puts the curve's top at 0.25·0.6 + 0.5·0.2 + 0.25·0.6 = 0.4,
        // halfway to the control point.
        p.quadraticTo (0.5f, 0.2f, 0.62f, 0.6f);
        p.lineTo (0.75f, 0.6f);
        return p;
    }

    juce::Path highPassSymbol()
    {
        juce::Path p;
        p.startNewSubPath (0.28f, 0.65f);
        // The mirror of lowPassSymbol: a curve rising from the left into a flat line at 0.42.
        p.quadraticTo (0.38f, 0.42f, 0.5f, 0.42f);
        p.lineTo (0.75f, 0.42f);
        return p;
    }

    juce::String captionSvg (const juce::String& text, float viewWidth, float viewHeight)
    {
        juce::GlyphArrangement glyphs;
        // The glyphs are laid out at the view height in captionTypeface() and then merged into one
        // outline path.
        glyphs.addLineOfText (juce::Font (captionTypeface()).withHeight (viewHeight), text, 0.0f, 0.0f);
        juce::Path outline;
        glyphs.createPath (outline);

        // Fit the lettering into the view box, keeping its proportions.
        const auto box = juce::Rectangle<float> (viewWidth, viewHeight).reduced (viewHeight * 0.05f);
        // The box is inset by 5 % of the height on each side. The lettering is scaled to fit it
        // with its proportions kept, aligned left and centred vertically.
        outline.applyTransform (outline.getTransformToScaleToFit (box, true, juce::Justification::centredLeft));

        // Sizes are printed with five decimals. The fill has the same value as palette::caption.
        return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + juce::String (viewWidth, 5) + " "
             + juce::String (viewHeight, 5) + "\"><path fill=\"#867d7b\" d=\"" + pathToSvg (outline) + "\"/></svg>\n";
    }

    juce::String warningSvg()
    {
        // A fixed picture with its own view box. Whoever draws it scales it, so the view box's
        // proportions set the icon's shape.
        return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 55.38361 48.35449\">"
               "<path fill=\"#ff5b00\" d=\"M27.69 1.5 L53.88 46.85 L1.5 46.85 Z\"/>"
               "<rect x=\"25.19\" y=\"15\" width=\"5\" height=\"18\" rx=\"2\" fill=\"#1b1c1f\"/>"
               "<circle cx=\"27.69\" cy=\"39.5\" r=\"3\" fill=\"#1b1c1f\"/></svg>\n";
    }

    juce::String crossSvg()
    {
        // Two crossing strokes with round caps.
        return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 16.84 15.76\">"
               "<g stroke=\"#5b5b5b\" stroke-width=\"2.4\" stroke-linecap=\"round\">"
               "<line x1=\"2\" y1=\"2\" x2=\"14.84\" y2=\"13.76\"/><line x1=\"14.84\" y1=\"2\" x2=\"2\" y2=\"13.76\"/>"
               "</g></svg>\n";
    }
}
