#include "PluginEditor.h"

#include "EditorPictures.h"
#include "Fractions.h"
#include "controls/PluginValueLabel.h"
#include "presets/CustomPresetPanel.h"
#include "presets/LoadAllertComponent.h"
#include "presets/PresetPanelComponent.h"
#include "../processor/PluginProcessor.h"

#include <BinaryData.h>

AmbrelAudioProcessorEditor::AmbrelAudioProcessorEditor (AmbrelAudioProcessor& processor)
    : AudioProcessorEditor (processor), audioProcessor (processor)
{
    valueLabel = std::make_unique<PluginValueLabel> (processor);
    addAndMakeVisible (*valueLabel);

    presetPanel = std::make_unique<PresetPanelComponent> (this, processor);
    customPresetPanel = std::make_unique<CustomPresetPanel> (this);
    valueFrameImage = EditorPictures::load (BinaryData::value_frame_png, BinaryData::value_frame_pngSize);
    loadAlert = std::make_unique<LoadAllertComponent>();

    addAndMakeVisible (*presetPanel);
    addAndMakeVisible (*customPresetPanel);
    addAndMakeVisible (*loadAlert);

    setResizable (false, false);
    setSize (normalWidth, normalHeight);
}

AmbrelAudioProcessorEditor::~AmbrelAudioProcessorEditor() = default;

void AmbrelAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff1d2126));
    g.setColour (juce::Colour (0xffd8dde3));
    g.setFont (28.0f);
    g.drawText (JucePlugin_Name, getLocalBounds(), juce::Justification::centred);
}

void AmbrelAudioProcessorEditor::resized()
{
    const auto width = getWidth();
    const auto height = getHeight();

    presetPanel->setBounds (Fractions::ofDouble (0.5, width), Fractions::ofDouble (0.02, height),
                            Fractions::ofDouble (0.28, width), Fractions::ofDouble (0.08, height));

    customPresetPanel->setBounds (Fractions::ofDouble (0.785, width), Fractions::ofDouble (0.02, height),
                                  Fractions::ofDouble (0.138, width), Fractions::ofDouble (0.08, height));

    // The readout keeps the frame picture's proportions; its width is rounded to single
    // precision before anything else is formed from it.
    const auto frame = valueFrameImage->getDrawableBounds();
    const auto labelWidth = (float) (0.15 * (double) width);
    valueLabel->setBounds ((int) (((float) width - labelWidth) * 0.5f), Fractions::ofDouble (0.16, height),
                           (int) labelWidth, (int) (labelWidth * (frame.getHeight() / frame.getWidth())));

    loadAlert->setBounds (0, 0, width, height);
    loadAlert->setVisible (loadAlert->shown);
}
