#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

// Where the editor puts each of its children and what it paints beneath them, for one window
// size. The editor's layout pass and its painting both read it, so the three sizes of the
// window follow from one table.
struct EditorLayout
{
    // The children, in the order the layout pass places them.
    juce::Rectangle<int> updateBanner, makerCaption, productCaption, upperLine, lowerLine, masterColumn, presetPanel,
        customPresetPanel, valueLabel, loadAlert, logoMenu, windowSizeChanger;

    // The four screws: top left, top right, bottom left, bottom right.
    std::array<juce::Rectangle<float>, 4> screws;

    // The six divider lines, top to bottom: the three over line 1, then the three over line 2,
    // each set left to right.
    std::array<juce::Line<float>, 6> dividers;
    float dividerThickness = 0.0f;

    // The readout takes the value frame's proportions, given as the frame picture's own size.
    static EditorLayout forSize (int width, int height, float frameWidth, float frameHeight) noexcept;
};
