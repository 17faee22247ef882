#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class AmbrelAudioProcessorEditor;
class CustomPresetLoadButtonComponent;
class CustomPresetSaveButtonComponent;

// LOAD and SAVE either side of the centre line, above "CUSTOM PRESETS", between two corner
// brackets: presets kept in files of the user's choosing.
class CustomPresetPanel : public juce::Component
{
public:
    explicit CustomPresetPanel (AmbrelAudioProcessorEditor* editor);
    ~CustomPresetPanel() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    std::unique_ptr<CustomPresetLoadButtonComponent> loadButton;
    juce::Label captionLabel;
    std::unique_ptr<CustomPresetSaveButtonComponent> saveButton;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CustomPresetPanel)
};
