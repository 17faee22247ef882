/*
 * Turns an Artwork into file bytes: the text its svg function returns when it has one, otherwise a
 * PNG rasterised from its paint function at rasterScale. It also keeps the folder the caption
 * typeface is read from, and setFontFolder must run before the first captionTypeface call.
 */
#include "Artwork.h"

namespace artgen
{
    namespace
    {
        juce::File& fontFolder()
        {
            static juce::File folder;
            return folder;
        }
    }

    void setFontFolder (const juce::File& folder)
    {
        fontFolder() = folder;
    }

    juce::Typeface::Ptr captionTypeface()
    {
        // Loaded on the first call only; a later setFontFolder does not change the cached
        // typeface.
        static juce::Typeface::Ptr typeface = []
        {
            juce::MemoryBlock data;
            fontFolder().getChildFile ("Montserrat-SemiBold.ttf").loadFileAsData (data);
            jassert (data.getSize() > 0);
            return juce::Typeface::createSystemTypefaceFor (data.getData(), data.getSize());
        }();

        return typeface;
    }

    juce::Image renderImage (const Artwork& artwork)
    {
        jassert (artwork.paint != nullptr);
        // Pixel size is the picture's size times rasterScale, rounded: 100 units at a scale of 2
        // give 200 pixels.
        const auto pixelWidth = juce::roundToInt (artwork.width * (float) rasterScale);
        const auto pixelHeight = juce::roundToInt (artwork.height * (float) rasterScale);
        juce::Image image (artwork.opaque ? juce::Image::RGB : juce::Image::ARGB, pixelWidth, pixelHeight, true,
                           juce::SoftwareImageType());

        {
            juce::Graphics g (image);
            // paint works in picture units; this transform maps them onto the larger pixel grid.
            g.addTransform (juce::AffineTransform::scale ((float) rasterScale));
            artwork.paint (g, artwork.width, artwork.height);
        }

        return image;
    }

    juce::MemoryBlock render (const Artwork& artwork)
    {
        juce::MemoryBlock bytes;

        if (artwork.svg != nullptr)
        {
            const auto text = artwork.svg (artwork.width, artwork.height);
            bytes.append (text.toRawUTF8(), text.getNumBytesAsUTF8());
            return bytes;
        }

        juce::MemoryOutputStream stream (bytes, false);
        juce::PNGImageFormat().writeImageToStream (renderImage (artwork), stream);
        return bytes;
    }
}
