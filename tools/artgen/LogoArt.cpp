#include "Draw.h"
#include "Painters.h"
#include "Palette.h"

// The maker's mark: a K in a ring, its arms repeated twice to the right, fading like echoes.
namespace artgen
{
    namespace
    {
        juce::Path stroked (const juce::Path& centreLine, float thickness, juce::PathStrokeType::JointStyle joint)
        {
            juce::Path outline;
            juce::PathStrokeType (thickness, joint, juce::PathStrokeType::butt).createStrokedPath (outline, centreLine);
            return outline;
        }

        juce::Path chevron (float apexX)
        {
            juce::Path p;
            p.startNewSubPath (apexX + 0.16f, 0.3f);
            p.lineTo (apexX, 0.5f);
            p.lineTo (apexX + 0.16f, 0.7f);
            return stroked (p, 0.07f, juce::PathStrokeType::mitered);
        }
    }

    std::vector<MarkLayer> makerMark()
    {
        juce::Path ring;
        ring.addCentredArc (0.5f, 0.5f, 0.46f, 0.46f, 0.0f, 0.0f, juce::MathConstants<float>::twoPi, true);
        ring.closeSubPath();

        juce::Path stem;
        stem.addRectangle (0.29f, 0.27f, 0.075f, 0.46f);

        return {
            { stroked (ring, 0.05f, juce::PathStrokeType::curved), 1.0f },
            { stem, 1.0f },
            { chevron (0.375f), 1.0f },
            { chevron (0.503f), 0.5f },
            { chevron (0.631f), 0.22f },
        };
    }

    void paintLogo (juce::Graphics& g, float w, float h)
    {
        const auto side = juce::jmin (w, h);
        const auto toPicture = juce::AffineTransform::scale (side).translated ((w - side) * 0.5f, (h - side) * 0.5f);

        // The about box shows the logo at a quarter of its pixel size or less: edges softened over a
        // few pixels keep it from stepping when the editor scales it down.
        for (auto& layer : makerMark())
        {
            auto shape = layer.shape;
            shape.applyTransform (toPicture);
            draw::dropShadow (g, shape, palette::logoGrey.withMultipliedAlpha (layer.opacity), side * 0.006f);
        }
    }
}
