/*
 * Turns a knob's face picture: converts a sweep from degrees to radians, rotates about the
 * picture's own centre, and keeps angles between 0 and the sweep.
 */
#include "KnobFace.h"

namespace KnobFace
{
    float sweepRadians (float sweepDegrees) noexcept
    {
        // E.g. a 270-degree sweep gives 1.5π, about 4.712.
        return sweepDegrees / 180.0f * juce::MathConstants<float>::pi;
    }

    void rotate (juce::Drawable& face, float radians)
    {
        const auto bounds = face.getDrawableBounds();
        // Replaces the face's transform instead of adding to it, so each call sets the full angle.
        face.setTransform (juce::AffineTransform::rotation (radians, bounds.getWidth() / 2.0f, bounds.getHeight() / 2.0f));
    }

    float clampToSweep (float angle, float sweepRadians) noexcept
    {
        // Negative angles stop at 0.
        if (angle < 0.0f)
            return 0.0f;

        if (angle > sweepRadians)
            return sweepRadians;

        return angle;
    }
}
