#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace artgen
{
    // What the composite preview shows over the editor.
    enum class PreviewScene
    {
        editor,
        aboutBox,
        loadAlert
    };

    // The written pictures composed roughly as the editor places them, at `scale` times the
    // normal window size, drawn the way the editor draws them (Drawables, fill placement), with
    // the captions and readouts in the embedded fonts. For looking at the art, not for testing it.
    juce::Image renderPreview (const juce::File& imageFolder, const juce::File& fontFolder, float scale, PreviewScene);
}
