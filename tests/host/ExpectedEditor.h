#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

// What a host must see of the plug-in's editor at its three sizes.
namespace ExpectedEditor
{
    struct Size
    {
        const char* name; // as a file name suffix: editor-<name>.png
        float storedValue; // the saved state's "sizechanger"
        int width, height;
        juce::Rectangle<int> sizeSwitch;
    };

    // In the order a click on the size switch steps through them.
    inline const std::array<Size, 3> sizes { {
        { "100", 1.0f, 1208, 535, { 1169, 18, 30, 26 } },
        { "150", 2.0f, 1812, 802, { 1754, 28, 45, 40 } },
        { "70", 0.0f, 845, 374, { 817, 13, 21, 18 } },
    } };

    inline const Size& normal()
    {
        return sizes[0];
    }

    // Parts of the two line panels at the normal size, in the editor's coordinates.
    namespace LinePanels
    {
        // The FEED knob of line 1.
        inline const juce::Rectangle<int> upperFeedKnob { 283, 162, 41, 41 };
        // The TRIP button of line 2.
        inline const juce::Rectangle<int> lowerTripButton { 203, 327, 49, 34 };
        // The FREQ selector with its swept-frequency dot, line 1.
        inline const juce::Rectangle<int> upperFreqDisplay { 388, 213, 59, 59 };
    }

    // The master column at the normal size, in the editor's coordinates.
    namespace MasterColumn
    {
        // The column is (1026, 125, 120, 347). Its fader's track is (0, 69, 120, 208) within it,
        // with a cap 41 high whose top runs from -8.2 (value 1) to 167 (value 0), its picture in
        // the cap's lower four fifths: the middle of that picture with the cap at the top.
        inline const juce::Point<int> capAtTop { 1026 + 60, 125 + 69 - 8 + 24 };
    }

    // The LED of quick-preset slot 1 to 9 at the normal size: 29 pixels square along the top
    // of the preset panel (604, 10), in three groups of three.
    inline juce::Rectangle<int> slotLed (int slot)
    {
        static constexpr int xs[] = { 0, 30, 60, 123, 153, 184, 247, 277, 307 };
        return { 604 + xs[slot - 1], 10, 29, 29 };
    }
}
