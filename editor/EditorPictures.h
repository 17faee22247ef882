#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

// Every picture of the editor is decoded once from the embedded data and drawn covering
// its box: aspect ratio kept, scaled by the larger factor, centred, at full opacity.
namespace EditorPictures
{
    inline std::unique_ptr<juce::Drawable> load (const char* data, int size)
    {
        return juce::Drawable::createFromImageData (data, (size_t) size);
    }

    inline void drawFilled (juce::Graphics& g, const juce::Drawable& picture, juce::Rectangle<float> area)
    {
        picture.drawWithin (g, area, juce::RectanglePlacement::centred | juce::RectanglePlacement::fillDestination, 1.0f);
    }
}
