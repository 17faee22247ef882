#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The turning of a knob's face, shared by the continuous and the stepped knob.
namespace KnobFace
{
    // The sweep in radians, formed in single precision as degrees / 180 × π.
    float sweepRadians (float sweepDegrees) noexcept;

    // The face's own transform: a rotation (clockwise on screen) about the centre of the
    // picture's own bounds, applied before the picture is fitted into the knob. A rotation of
    // 0 shows the face upright, its pointer at the top.
    void rotate (juce::Drawable& face, float radians);

    // An angle kept within the sweep.
    float clampToSweep (float angle, float sweepRadians) noexcept;
}
