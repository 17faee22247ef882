/*
 * Builds and lays out a line's chain column: the bypass lamp, the wet/dry fader and its caption,
 * all sized mainly from the column's height.
 */
#include "DWB_Wrapper.h"

#include "../LayoutMaths.h"
#include "ByPassComponent.h"
#include "FaderBackground.h"
#include "PanelCaption.h"

DWB_Wrapper::DWB_Wrapper (AmbrelAudioProcessor* processor, bool upper)
{
    bypassButton = std::make_unique<ByPassComponent> (processor, upper);
    addAndMakeVisible (*bypassButton);

    fader = std::make_unique<FaderBackground> (processor, upper);
    addAndMakeVisible (*fader);

    PanelCaption::setUp (captionLabel, "WET / DRY");
    addAndMakeVisible (captionLabel);
}

DWB_Wrapper::~DWB_Wrapper() = default;

void DWB_Wrapper::paint (juce::Graphics&) {}

// The fader keeps the 47 : 128 aspect of its track picture.
void DWB_Wrapper::resized()
{
    const auto w = getWidth(), h = getHeight();
    // The lamp spans the full width along the bottom fifth.
    bypassButton->setBounds (0, LayoutMaths::bySingle (0.8f, h), w, LayoutMaths::bySingle (0.2f, h));

    const auto faderHeight = LayoutMaths::inSingle (0.6f, h);
    const auto faderWidth = faderHeight * 0.370078743f;
    // For example, h = 200 and w = 60 give a fader 120 high, about 44.4 wide, at x = trunc (7.8) =
    // 7.
    fader->setBounds ((int) (((float) w - faderWidth) * 0.5f), LayoutMaths::byDouble (0.15, h), (int) faderWidth,
                      (int) faderHeight);

    // The caption font is one tenth of the column's height.
    PanelCaption::placeAtTop (captionLabel, w, h, 0.1f, 0.1f);
}
