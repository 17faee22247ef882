/*
 * Each function builds a fresh open path of lines and curves with no stroke or fill attached, so
 * the caller chooses line width and scaling; polyline joins straight segments for the angular
 * symbols.
 */
#include "Painters.h"

#include <cmath>

// The symbols printed on the shape buttons, in a unit square, centred, about half its width.
namespace artgen
{
    namespace
    {
        // Starts the subpath at the first point and draws a line to each later one in order.
        juce::Path polyline (std::initializer_list<juce::Point<float>> points)
        {
            juce::Path p;
            p.startNewSubPath (*points.begin());

            for (auto it = points.begin() + 1; it != points.end(); ++it)
                p.lineTo (*it);

            return p;
        }
    }

    juce::Path sineSymbol()
    {
        juce::Path p;
        p.startNewSubPath (0.27f, 0.5f);

        // 48 segments cover one full period from x 0.27 to 0.73; the minus makes the first half
        // rise, since y grows downward, peaking at 0.36.
        for (int i = 1; i <= 48; ++i)
        {
            const auto x = (float) i / 48.0f;
            p.lineTo (0.27f + 0.46f * x, 0.5f - 0.14f * std::sin (juce::MathConstants<float>::twoPi * x));
        }

        return p;
    }

    juce::Path squareSymbol()
    {
        return polyline ({ { 0.27f, 0.6f },
                           { 0.27f, 0.4f },
                           { 0.42f, 0.4f },
                           { 0.42f, 0.6f },
                           { 0.58f, 0.6f },
                           { 0.58f, 0.4f },
                           { 0.73f, 0.4f },
                           { 0.73f, 0.6f } });
    }

    juce::Path rampSymbol()
    {
        // Two teeth: each rises over 0.23 in x, then drops straight back to 0.6.
        return polyline ({ { 0.27f, 0.6f }, { 0.5f, 0.4f }, { 0.5f, 0.6f }, { 0.73f, 0.4f }, { 0.73f, 0.6f } });
    }

    juce::Path offSymbol()
    {
        return polyline ({ { 0.3f, 0.5f }, { 0.7f, 0.5f } });
    }

    juce::Path lowPassSymbol()
    {
        juce::Path p;
        p.startNewSubPath (0.26f, 0.42f);
        p.lineTo (0.45f, 0.42f);
        p.cubicTo (0.56f, 0.42f, 0.63f, 0.47f, 0.72f, 0.64f);
        return p;
    }

    juce::Path peakSymbol()
    {
        juce::Path p;
        p.startNewSubPath (0.26f, 0.6f);
        p.lineTo (0.36f, 0.6f);
        // Two mirrored cubics meet at the peak, x 0.5 and y 0.36, with flat shoulders at 0.6 on
        // either side.
        p.cubicTo (0.44f, 0.6f, 0.445f, 0.36f, 0.5f, 0.36f);
        p.cubicTo (0.555f, 0.36f, 0.56f, 0.6f, 0.64f, 0.6f);
        p.lineTo (0.74f, 0.6f);
        return p;
    }

    juce::Path highPassSymbol()
    {
        juce::Path p;
        p.startNewSubPath (0.28f, 0.64f);
        p.cubicTo (0.37f, 0.47f, 0.44f, 0.42f, 0.55f, 0.42f);
        p.lineTo (0.74f, 0.42f);
        return p;
    }
}
