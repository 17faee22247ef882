#pragma once

#include "PresetFileDialog.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class AmbrelAudioProcessorEditor;

// LOAD: asks for a preset file, checks it, applies its values and makes it the active slot's
// preset, in memory and for every later start-up. A malformed file raises the load alert.
class CustomPresetLoadButtonComponent : public juce::Component
{
public:
    explicit CustomPresetLoadButtonComponent (AmbrelAudioProcessorEditor* editor);
    ~CustomPresetLoadButtonComponent() override;

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

    void loadPereset();

    // Tests put a scripted dialog here, so that no window opens.
    void setFileDialog (std::unique_ptr<PresetFileDialog> dialog) { fileDialog = std::move (dialog); }

    juce::Label label;
    AmbrelAudioProcessorEditor* editor;
    std::unique_ptr<juce::Drawable> buttonImage;

private:
    void loadChosenFile (const juce::File& chosen);

    std::unique_ptr<PresetFileDialog> fileDialog;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CustomPresetLoadButtonComponent)
};
