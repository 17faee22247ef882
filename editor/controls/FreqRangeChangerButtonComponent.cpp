#include "FreqRangeChangerButtonComponent.h"

#include "../EditorPictures.h"
#include "../LayoutMaths.h"
#include "PanelCaption.h"
#include "PointFrameComponent.h"

#include <BinaryData.h>

// Lays out the "FREQ" block. The caption fills the top fifth, the dial picture is painted in the
// square below it, and the PointFrameComponent selector sits over that same square, offset
// slightly differently across.
FreqRangeChangerButtonComponent::FreqRangeChangerButtonComponent (AmbrelAudioProcessor* processor, bool upper)
{
    dialImage = EditorPictures::decode (BinaryData::dial_freq_80_png, BinaryData::dial_freq_80_pngSize);

    PanelCaption::setUp (captionLabel, "FREQ");
    addAndMakeVisible (captionLabel);

    freqSelector = std::make_unique<PointFrameComponent> (processor, upper);
    addAndMakeVisible (*freqSelector);
}

FreqRangeChangerButtonComponent::~FreqRangeChangerButtonComponent() = default;

// The dial sits 0.006 of the width further left than the display on top of it.
void FreqRangeChangerButtonComponent::paint (juce::Graphics& g)
{
    const auto w = getWidth(), h = getHeight();
    // A square 0.8 of the height across, starting at 0.2 of the height, so it fills the height
    // below the caption band.
    const auto side = LayoutMaths::inSingle (0.8f, h);
    // Centred across, then moved left by 0.01 of the width: e.g. width 500 and height 100 give
    // side 80 and x = -5 + 210 = 205.
    const auto x = (float) ((double) w * -0.01 + (double) (((float) w - side) * 0.5f));
    EditorPictures::drawFilling (g, dialImage.get(), { x, LayoutMaths::inSingle (0.2f, h), side, side });
}

void FreqRangeChangerButtonComponent::resized()
{
    const auto w = getWidth(), h = getHeight();
    PanelCaption::placeAtTop (captionLabel, w, h, 0.2f, 0.2f);

    const auto side = LayoutMaths::inSingle (0.8f, h);
    // Moved left by only 0.004 of the width, then truncated: the same 500 × 100 gives x = trunc(-2
    // + 210) = 208.
    const auto x = (int) ((double) w * -0.004 + (double) (((float) w - side) * 0.5f));
    // The top is truncated by bySingle, and the side by the cast.
    freqSelector->setBounds (x, LayoutMaths::bySingle (0.2f, h), (int) side, (int) side);
}
