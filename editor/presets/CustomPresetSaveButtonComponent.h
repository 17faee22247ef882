#pragma once

#include "PresetFileDialog.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class AmbrelAudioProcessorEditor;

// SAVE: writes the current settings to a file chosen in a save dialog and makes that file the
// active slot's preset, in memory and for every later start-up. A chosen name without ".kvndd"
// gets it appended; the user is asked before a file of the name so made is replaced.
class CustomPresetSaveButtonComponent : public juce::Component
{
public:
    explicit CustomPresetSaveButtonComponent (AmbrelAudioProcessorEditor* editor);
    ~CustomPresetSaveButtonComponent() override;

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

    // Tests put a scripted dialog here, so that no window opens.
    void setFileDialog (std::unique_ptr<PresetFileDialog> dialog) { fileDialog = std::move (dialog); }

    juce::Label label;
    AmbrelAudioProcessorEditor* editor;
    std::unique_ptr<juce::Drawable> buttonImage;

private:
    void saveToChosenFile (const juce::File& chosen);
    void askToReplace (const juce::File& target);
    void writePreset (const juce::File& target);

    std::unique_ptr<PresetFileDialog> fileDialog;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CustomPresetSaveButtonComponent)
};
