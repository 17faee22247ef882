/*
 * Builds the mode column for one line: one pair of lit and unlit pictures shared by the MS, STEP
 * and TRIP buttons, all three bound to the same two switches, plus three captions. Resized stacks
 * TRIP, STEP and MS from the top in rows derived from the height.
 */
#include "TimeTypeSwitcherComponent.h"

#include "../EditorPictures.h"
#include "../LayoutMaths.h"
#include "LineBinding.h"
#include "MsTimeButtonComponent.h"
#include "PanelCaption.h"
#include "TempoTimeButtonComponent.h"
#include "TripletTimeButtonComponent.h"

#include <BinaryData.h>

TimeTypeSwitcherComponent::TimeTypeSwitcherComponent (AmbrelAudioProcessor* processor, bool upper)
{
    // The pictures are owned here and lent to the buttons as raw pointers, so they must live at
    // least as long as all three buttons.
    offImage = EditorPictures::decode (BinaryData::mode_button_off_png, BinaryData::mode_button_off_pngSize);
    onImage = EditorPictures::decode (BinaryData::mode_button_on_png, BinaryData::mode_button_on_pngSize);

    const auto line = LineBinding::of (*processor, upper);
    msButton = std::make_unique<MsTimeButtonComponent> (onImage.get(), offImage.get(), line.isTripletParam, line.isMSParam);
    stepButton = std::make_unique<TempoTimeButtonComponent> (onImage.get(), offImage.get(), line.isTripletParam, line.isMSParam);
    tripletButton =
        std::make_unique<TripletTimeButtonComponent> (onImage.get(), offImage.get(), line.isTripletParam, line.isMSParam);

    addAndMakeVisible (*msButton);
    addAndMakeVisible (*stepButton);
    addAndMakeVisible (*tripletButton);

    // Over the column, but never taking a click.
    const std::pair<juce::Label*, const char*> captions[] { { &msCaption, "MS" },
                                                            { &stepCaption, "STEP" },
                                                            { &tripCaption, "TRIP" } };

    for (auto [caption, text] : captions)
    {
        PanelCaption::setUp (*caption, text);
        addAndMakeVisible (*caption);
    }
}

TimeTypeSwitcherComponent::~TimeTypeSwitcherComponent() = default;

void TimeTypeSwitcherComponent::paint (juce::Graphics&) {}

// Rows of u = 0.23 × H; the buttons keep the 66 : 46 aspect of their pictures, and each caption
// sits just above its button, 0.01 of the width to the right.
void TimeTypeSwitcherComponent::resized()
{
    const auto w = getWidth(), h = getHeight();
    const auto row = LayoutMaths::inSingle (0.23f, h);
    // 1.43478262 is 66 / 46, the pictures' aspect: with H = 200 a row is 46 pixels high and each
    // button 66 wide.
    const auto buttonWidth = 1.43478262f * row;
    const auto buttonX = (float) w - buttonWidth;
    const auto captionX = buttonX + LayoutMaths::inSingle (0.01f, w);
    const auto font = PanelCaption::captionFont (LayoutMaths::inSingle (0.098f, h));

    const auto place = [&] (juce::Component& child, float x, float rows)
    { child.setBounds ((int) x, (int) (rows * row), (int) buttonWidth, (int) row); };

    for (auto* caption : { &msCaption, &stepCaption, &tripCaption })
        caption->setFont (font);

    // Offsets are counted in rows. Buttons sit 1.45 rows apart, and each caption sits about 0.75
    // row above its button. With a row of 46, the buttons land at y = 20, 87 and 154, and the MS
    // button ends at 4.35 rows, about the full height.
    place (tripCaption, captionX, -0.3f);
    place (stepCaption, captionX, 1.15f);
    place (msCaption, captionX, 2.62f);
    place (*tripletButton, buttonX, 0.45f);
    place (*stepButton, buttonX, 1.9f);
    place (*msButton, buttonX, 3.35f);
}
