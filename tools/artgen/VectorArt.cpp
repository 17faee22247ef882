#include "Artwork.h"
#include "Draw.h"
#include "Painters.h"
#include "Palette.h"

// The SVG pictures: the two captions as outlines of our caption font, the alert's warning sign
// and the close cross. Every shape is a filled path, so nothing depends on fonts or strokes.
namespace artgen
{
    namespace
    {
        using juce::Path;
        using juce::String;

        String number (float v)
        {
            auto text = String (v, 5);

            while (text.containsChar ('.') && (text.endsWithChar ('0') || text.endsWithChar ('.')))
                text = text.dropLastCharacters (1);

            return text;
        }

        // JUCE measures a drawable made from SVG by its shapes, not by its view box; an unpainted
        // frame over the whole view box makes the two the same, so the editor places the picture
        // by the view box and the ink may keep margins inside it.
        String document (float viewWidth, float viewHeight, const String& body)
        {
            const auto w = number (viewWidth);
            const auto h = number (viewHeight);
            return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + w + " " + h
                + "\">\n"
                  "<rect width=\""
                + w + "\" height=\"" + h + "\" fill=\"none\"/>\n" + body + "</svg>\n";
        }

        String pathElement (const Path& path, juce::Colour colour, float opacity = 1.0f)
        {
            String element ("<path fill=\"#" + colour.toDisplayString (false).toLowerCase() + "\"");

            if (opacity < 1.0f)
                element << " fill-opacity=\"" << number (opacity) << "\"";

            return element + " d=\"" + draw::svgPathData (path) + "\"/>\n";
        }

        // Capitals of the caption font with capital height `capHeight`, spaced out evenly so that
        // the ink is exactly `width` wide; the top left of the ink at the origin.
        Path lettering (const String& text, float capHeight, float width)
        {
            const auto font = juce::Font (captionTypeface()).withHeight (100.0f);

            auto outline = [&font] (const String& line)
            {
                juce::GlyphArrangement glyphs;
                glyphs.addLineOfText (font, line, 0.0f, 0.0f);
                return glyphs;
            };

            Path capital;
            outline ("H").createPath (capital);
            const auto scale = capHeight / capital.getBounds().getHeight();

            auto glyphs = outline (text);
            Path natural;
            glyphs.createPath (natural);
            const auto extra =
                (width / scale - natural.getBounds().getWidth()) / (float) juce::jmax (1, glyphs.getNumGlyphs() - 1);

            Path spaced;

            for (int i = 0; i < glyphs.getNumGlyphs(); ++i)
            {
                Path glyph;
                glyphs.getGlyph (i).createPath (glyph);
                spaced.addPath (glyph, juce::AffineTransform::translation (extra * (float) i, 0.0f));
            }

            const auto ink = spaced.getBounds();
            spaced.applyTransform (juce::AffineTransform::translation (-ink.getX(), -ink.getY()).scaled (scale));
            return spaced;
        }
    }

    String productCaptionSvg (float w, float h)
    {
        // Large and evenly spaced. The editor crops the picture a little at its top and bottom, so
        // the ink keeps clear of both.
        const auto capHeight = h * 0.8f;
        const auto margin = w * 0.004f;
        auto name = lettering ("BRISVALE", capHeight, w - 2.0f * margin);
        name.applyTransform (juce::AffineTransform::translation (margin, (h - capHeight) * 0.5f));
        return document (w, h, pathElement (name, palette::caption));
    }

    String makerCaptionSvg (float w, float h)
    {
        // The maker's mark, then the name in widely spaced small capitals. The editor crops the
        // top and bottom eighth of this picture, so everything stays within the middle.
        const auto markSize = h * 0.76f;
        const auto markLeft = w * 0.003f;
        const auto toMark = juce::AffineTransform::scale (markSize).translated (markLeft, (h - markSize) * 0.5f);
        String body;

        for (auto& layer : makerMark())
        {
            auto shape = layer.shape;
            shape.applyTransform (toMark);
            body << pathElement (shape, palette::caption, layer.opacity);
        }

        const auto capHeight = h * 0.37f;
        const auto textLeft = markLeft + markSize + h * 0.32f;
        auto name = lettering ("KELVANE STUDIO", capHeight, w - textLeft - w * 0.003f);
        name.applyTransform (juce::AffineTransform::translation (textLeft, (h - capHeight) * 0.5f));
        body << pathElement (name, palette::caption);
        return document (w, h, body);
    }

    String warningSvg (float w, float h)
    {
        // A triangle with softened corners, the exclamation mark cut out of it in the panel's dark.
        Path triangle;
        const auto inset = h * 0.035f;
        triangle.addTriangle (w * 0.5f, inset, w - inset, h - inset, inset, h - inset);
        const auto sign = triangle.createPathWithRoundedCorners (h * 0.1f);

        const auto dark = juce::Colour (0xff17181a);
        Path bar;
        bar.startNewSubPath (w * 0.5f, h * 0.34f);
        bar.lineTo (w * 0.5f, h * 0.66f);
        Path stroke;
        juce::PathStrokeType (w * 0.095f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded)
            .createStrokedPath (stroke, bar);
        Path dot;
        dot.addEllipse (juce::Rectangle<float> (w * 0.105f, w * 0.105f).withCentre ({ w * 0.5f, h * 0.8f }));

        return document (w, h, pathElement (sign, palette::warning) + pathElement (stroke, dark) + pathElement (dot, dark));
    }

    String crossSvg (float w, float h)
    {
        // Two rounded bars crossing at the centre, kept inside the square the editor shows.
        const auto centre = juce::Point<float> (w * 0.5f, h * 0.5f);
        const auto reach = juce::jmin (w, h) * 0.4f;
        String body;

        for (auto direction : { 1.0f, -1.0f })
        {
            Path bar;
            bar.startNewSubPath (centre.translated (-reach, -reach * direction));
            bar.lineTo (centre.translated (reach, reach * direction));
            Path outline;
            juce::PathStrokeType (h * 0.15f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded)
                .createStrokedPath (outline, bar);
            body << pathElement (outline, palette::cross);
        }

        return document (w, h, body);
    }
}
