#include "NumberFont.h"
#include "SpecialFont.h"

#include <BinaryData.h>

namespace
{
    juce::Font makeFont (const char* data, int size)
    {
        return juce::Font (juce::Typeface::createSystemTypefaceFor (data, (size_t) size));
    }
}

// Function-local statics: made on the first call, once even when two threads race to it.
const juce::Font& SpecialFont::getFont()
{
    static const juce::Font font = makeFont (BinaryData::MontserratSemiBold_ttf, BinaryData::MontserratSemiBold_ttfSize);
    return font;
}

const juce::Font& NumberFont::getFont()
{
    static const juce::Font font = makeFont (BinaryData::VT323Regular_ttf, BinaryData::VT323Regular_ttfSize);
    return font;
}
