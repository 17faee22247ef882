#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

class AmbrelAudioProcessor;
class CustomPresetPanel;
class LoadAllertComponent;
class PluginValueLabel;
class PresetPanelComponent;

class AmbrelAudioProcessorEditor : public juce::AudioProcessorEditor
{
public:
    static constexpr int normalWidth = 1208;
    static constexpr int normalHeight = 535;

    explicit AmbrelAudioProcessorEditor (AmbrelAudioProcessor& processor);
    ~AmbrelAudioProcessorEditor() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    std::unique_ptr<CustomPresetPanel> customPresetPanel;
    std::unique_ptr<PresetPanelComponent> presetPanel;
    std::unique_ptr<PluginValueLabel> valueLabel;
    std::unique_ptr<LoadAllertComponent> loadAlert;
    std::unique_ptr<juce::Drawable> valueFrameImage;
    AmbrelAudioProcessor& audioProcessor;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AmbrelAudioProcessorEditor)
};
