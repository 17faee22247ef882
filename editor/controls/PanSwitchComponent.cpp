/*
 * Captioned "AUTOPAN" block that binds the lamp to the line's panEQShapeParam. The lamp is sized
 * from the block height and centred across the width.
 */
#include "PanSwitchComponent.h"

#include "../LayoutMaths.h"
#include "CaptionedBlock.h"
#include "LineBinding.h"
#include "PanSwitch.h"
#include "PanelCaption.h"

PanSwitchComponent::PanSwitchComponent (AmbrelAudioProcessor* processor, bool upper)
{
    button = std::make_unique<PanSwitch> (LineBinding::of (*processor, upper).panEQShapeParam);
    CaptionedBlock::addWithCaption (*this, *button, captionLabel, "AUTOPAN");
}

PanSwitchComponent::~PanSwitchComponent() = default;

void PanSwitchComponent::paint (juce::Graphics&) {}

// The lamp keeps the 66 : 46 aspect of its pictures.
void PanSwitchComponent::resized()
{
    const auto w = getWidth(), h = getHeight();
    const auto lampHeight = LayoutMaths::inSingle (0.52f, h);
    const auto lampWidth = 1.43478262f * lampHeight;
    // For a 200 × 100 block the lamp is 52 high and about 74.6 wide. x = 0.2 + 62.7, which
    // truncates to 62, and its top sits at 33.
    const auto x = (int) ((double) w * 0.001 + (double) (((float) w - lampWidth) * 0.5f));
    button->setBounds (x, LayoutMaths::bySingle (0.33f, h), (int) lampWidth, (int) lampHeight);
    PanelCaption::placeAtTop (captionLabel, w, h, 0.2f, 0.2f);
}
