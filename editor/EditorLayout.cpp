/*
 * Turns a window size into every child's rectangle and the painted screws and dividers. Each
 * figure is a fraction of width or height in the precision form LayoutMaths names. The helpers
 * fill parts of the same value, and forSize returns it whole, keeping no state.
 */
#include "EditorLayout.h"

#include "LayoutMaths.h"

using namespace LayoutMaths;

namespace
{
    // The readout: as wide as 0.15 W, centred across, as high as the frame's proportions make it.
    juce::Rectangle<int> readoutBox (int width, int height, float frameWidth, float frameHeight) noexcept
    {
        const auto w = doubleAsSingle (0.15, width);
        // At 1208 by 535 the readout is 181.2 wide, so x is 513 and y is 85; a frame twice as wide
        // as tall gives a height of 90.
        return { (int) (((float) width - w) * 0.5f), byDouble (0.16, height), (int) w, (int) (w * (frameHeight / frameWidth)) };
    }

    juce::Rectangle<int> sizeSwitchBox (int width, int height) noexcept
    {
        const auto s = doubleAsSingle (0.025, width);
        // The height is 0.89 of the unrounded width: at width 1208, 30.2 gives a box 30 wide and
        // 26 high at x 1169.
        return { byDouble (0.968, width), byDouble (0.035, height), (int) s, (int) ((double) s * 0.89) };
    }

    void placeScrews (EditorLayout& layout, int width, int height) noexcept
    {
        const auto side = doubleAsSingle (0.03, width);
        const auto left = doubleAsSingle (0.04, width);
        const auto right = (float) width - left - side;
        const auto top = doubleAsSingle (0.14, height);
        const auto bottom = doubleAsSingle (0.882, height);

        layout.screws = { juce::Rectangle<float> (left, top, side, side),
                          { right, top, side, side },
                          { left, bottom, side, side },
                          { right, bottom, side, side } };
    }

    void placeDividers (EditorLayout& layout, int width, int height) noexcept
    {
        const auto length = doubleAsSingle (0.24, height);
        // The outer loop runs over rows and the inner over columns, so dividers 0 to 2 are the
        // upper row left to right and 3 to 5 the lower. At height 535 each runs 128.4 down from
        // 133.2 or 320.2.
        const std::array<float, 2> tops { doubleAsSingle (0.249, height), doubleAsSingle (0.5985, height) };
        const std::array<float, 3> xs { inSingle (0.3f, width), inSingle (0.45f, width), inSingle (0.69f, width) };

        size_t i = 0;

        for (auto top : tops)
            for (auto x : xs)
                layout.dividers[i++] = { x, top, x, top + length };

        layout.dividerThickness = inSingle (0.001f, width);
    }
}

EditorLayout EditorLayout::forSize (int width, int height, float frameWidth, float frameHeight) noexcept
{
    EditorLayout layout;

    layout.updateBanner = boxByDouble (0.05, 0.08, 0.2, 0.03, width, height);
    layout.makerCaption = { bySingle (0.05f, width), bySingle (0.031f, height), bySingle (0.205f, width),
                            (int) ((float) width * 0.2f * 0.1f + 0.003f * (float) height) };
    layout.productCaption = { byDouble (0.27, width), bySingle (0.03f, height), bySingle (0.18f, width),
                              bySingle (0.05f, height) };
    layout.upperLine = { bySingle (0.05f, width), bySingle (0.2f, height), byDouble (0.8, width), bySingle (0.35f, height) };
    // The sum of two unrounded products, truncated once: at height 535, 187.25 plus 107 gives 294,
    // exactly where the upper line's 107 plus 187 ends.
    layout.lowerLine = { bySingle (0.05f, width), (int) (inSingle (0.35f, height) + inSingle (0.2f, height)),
                         byDouble (0.8, width), bySingle (0.35f, height) };
    layout.masterColumn = { byDouble (0.85, width), bySingle (0.235f, height), bySingle (0.1f, width), byDouble (0.65, height) };
    layout.presetPanel = boxByDouble (0.5, 0.02, 0.28, 0.08, width, height);
    layout.customPresetPanel = boxByDouble (0.785, 0.02, 0.138, 0.08, width, height);
    layout.valueLabel = readoutBox (width, height, frameWidth, frameHeight);
    layout.loadAlert = { 0, 0, width, height };
    layout.logoMenu = { bySingle (0.05f, width), bySingle (0.03f, height), bySingle (0.4f, width),
                        (int) ((float) width * 0.2f * 0.1f) };
    layout.windowSizeChanger = sizeSwitchBox (width, height);

    placeScrews (layout, width, height);
    placeDividers (layout, width, height);
    return layout;
}
