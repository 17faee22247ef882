/*
 * Two thin wrappers over JUCE's Drawable: one decodes embedded image bytes, the other draws a
 * picture centred so that it covers an area.
 */
#include "ControlPicture.h"

namespace ControlPicture
{
    std::unique_ptr<juce::Drawable> decode (const char* data, int size)
    {
        return juce::Drawable::createFromImageData (data, static_cast<size_t> (size));
    }

    void drawFilling (juce::Graphics& g, const juce::Drawable& picture, juce::Rectangle<float> area)
    {
        picture.drawWithin (g, area, juce::RectanglePlacement::centred | juce::RectanglePlacement::fillDestination, 1.0f);
    }
}
