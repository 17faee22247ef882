#pragma once

#include "PresetFileDialog.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

// The platform's own dialog through the framework's asynchronous file chooser: a modal loop
// inside a plug-in would let the host close the editor, or unload the plug-in, under it.
// Deleting this object closes a dialog that is still open without reporting. The overwrite
// question is the framework's asynchronous alert box; it stays open when this object goes, and
// its answer then reaches only the caller's guard.
class NativePresetFileDialog : public PresetFileDialog
{
public:
    NativePresetFileDialog() = default;
    ~NativePresetFileDialog() override = default;

    void launch (Mode mode, const juce::File& folder, Callback onResult) override;
    void confirmOverwrite (const juce::File& file, Answer onAnswer) override;

    static juce::String title() { return "Choose a file to open..."; }
    static juce::String extension() { return ".kvndd"; }
    static juce::String pattern() { return "*" + extension(); }
    static int flagsFor (Mode mode) noexcept;

    static juce::String overwriteTitle() { return "File already exists"; }
    static juce::String overwriteQuestion (const juce::File& file);

private:
    std::unique_ptr<juce::FileChooser> chooser;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NativePresetFileDialog)
};
