#include "KelvaneText.h"

#include "EditorPictures.h"

#include <BinaryData.h>

KelvaneText::KelvaneText()
    : captionImage (EditorPictures::decode (BinaryData::maker_caption_svg, BinaryData::maker_caption_svgSize))
{
}

KelvaneText::~KelvaneText() = default;

void KelvaneText::paint (juce::Graphics& g)
{
    EditorPictures::drawFilling (g, captionImage.get(), getLocalBounds().toFloat());
}

// The editor sets the bounds; the caption scales with them when painted.
void KelvaneText::resized() {}
