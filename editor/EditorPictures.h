#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

// How every component of the editor makes and draws its pictures: decoded once from the
// embedded data when the component is built, then drawn covering an area with the aspect
// ratio kept (scaled by the larger factor, centred both ways, the overflow cut off by the
// component's own clip) at full opacity. Raster pictures are drawn at twice their listed size,
// so only their proportions count.
namespace EditorPictures
{
    inline std::unique_ptr<juce::Drawable> decode (const char* data, int numBytes)
    {
        return juce::Drawable::createFromImageData (data, (size_t) numBytes);
    }

    // A picture's canvas: an image's own bounds, or a vector picture's view box. The framework
    // would fit a vector picture by the bounds of what it draws, which would make a caption's
    // placement depend on the letters in it.
    inline juce::Rectangle<float> canvasOf (const juce::Drawable& picture)
    {
        if (auto* composite = dynamic_cast<const juce::DrawableComposite*> (&picture))
            return composite->getContentArea();

        return picture.getDrawableBounds();
    }

    inline void drawFilling (juce::Graphics& g, const juce::Drawable* picture, juce::Rectangle<float> area)
    {
        if (picture == nullptr)
            return;

        const juce::RectanglePlacement fill (juce::RectanglePlacement::fillDestination | juce::RectanglePlacement::centred);
        picture->draw (g, 1.0f, fill.getTransformToFit (canvasOf (*picture), area));
    }
}
