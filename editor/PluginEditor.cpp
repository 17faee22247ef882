#include "PluginEditor.h"

#include "../processor/PluginProcessor.h"

AmbrelAudioProcessorEditor::AmbrelAudioProcessorEditor (AmbrelAudioProcessor& processor)
    : AudioProcessorEditor (processor), audioProcessor (processor)
{
    setResizable (false, false);
    setSize (normalWidth, normalHeight);
}

void AmbrelAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff1d2126));
    g.setColour (juce::Colour (0xffd8dde3));
    g.setFont (28.0f);
    g.drawText (JucePlugin_Name, getLocalBounds(), juce::Justification::centred);
}
