#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

// How the controls decode and draw their pictures: decoded once from the embedded data when the
// control is built, drawn with the fill placement (aspect ratio kept, scaled to cover the area,
// centred) at full opacity. What falls outside the component is clipped by the framework.
namespace ControlPicture
{
    std::unique_ptr<juce::Drawable> decode (const char* data, int size);

    void drawFilling (juce::Graphics& g, const juce::Drawable& picture, juce::Rectangle<float> area);
}
