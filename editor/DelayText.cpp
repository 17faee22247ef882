#include "DelayText.h"

#include "EditorPictures.h"

#include <BinaryData.h>

DelayText::DelayText()
    : captionImage (EditorPictures::decode (BinaryData::product_caption_svg, BinaryData::product_caption_svgSize))
{
}

DelayText::~DelayText() = default;

void DelayText::paint (juce::Graphics& g)
{
    EditorPictures::drawFilling (g, captionImage.get(), getLocalBounds().toFloat());
}

// The editor sets the bounds; the caption scales with them when painted.
void DelayText::resized() {}
