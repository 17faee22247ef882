/*
 * Builds the SAVE and LOAD buttons and the caption for the editor, then places them on each resize
 * from the panel's height alone.
 */
#include "CustomPresetPanel.h"

#include "CustomPresetLoadButtonComponent.h"
#include "CustomPresetSaveButtonComponent.h"
#include "PanelFrame.h"

CustomPresetPanel::CustomPresetPanel (AmbrelAudioProcessorEditor* editor)
{
    saveButton = std::make_unique<CustomPresetSaveButtonComponent> (editor);
    addAndMakeVisible (*saveButton);

    loadButton = std::make_unique<CustomPresetLoadButtonComponent> (editor);
    addAndMakeVisible (*loadButton);

    PanelFrame::setUpCaption (captionLabel, "CUSTOM PRESETS");
    addAndMakeVisible (captionLabel);
}

CustomPresetPanel::~CustomPresetPanel() = default;

void CustomPresetPanel::paint (juce::Graphics& g)
{
    PanelFrame::drawBrackets (g, getWidth(), getHeight(), 0.15f, 0.85f);
}

void CustomPresetPanel::resized()
{
    PanelFrame::placeCaption (captionLabel, getWidth(), getHeight());

    // The button box keeps the face's proportions; the two stand 2 g apart about the centre.
    const auto halfWidth = (float) getWidth() / 2.0f;
    // Example: a panel 100 high gives boxes 70 high and 76 × 70 / 36 ≈ 147.8 wide, with a gap of
    // about 13.4 on each side of the centre.
    const auto height = 0.7f * (float) getHeight();
    const auto width = 76.0f * height / 36.0f;
    const auto gap = width / 11.0f;

    // SAVE starts right of the centre and LOAD ends left of it; both sit at the top, with the
    // caption below.
    saveButton->setBounds ((int) (halfWidth + gap), 0, (int) width, (int) height);
    loadButton->setBounds ((int) (halfWidth - width - gap), 0, (int) width, (int) height);
}
