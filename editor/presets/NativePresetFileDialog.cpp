/*
 * Puts the framework's asynchronous file chooser and alert box behind the preset dialog interface,
 * turning each answer into the caller's callback: a chosen file, or a yes or no.
 */
#include "NativePresetFileDialog.h"

int NativePresetFileDialog::flagsFor (Mode mode) noexcept
{
    using Flags = juce::FileBrowserComponent::FileChooserFlags;

    // Open mode picks existing files; save mode lets the chooser itself warn about the name as
    // typed.
    if (mode == Mode::open)
        return Flags::openMode | Flags::canSelectFiles;

    return Flags::saveMode | Flags::canSelectFiles | Flags::warnAboutOverwriting;
}

juce::String NativePresetFileDialog::overwriteQuestion (const juce::File& file)
{
    return "There is already a file called \"" + file.getFileName() + "\" in this folder.\n\nDo you want to replace it?";
}

void NativePresetFileDialog::confirmOverwrite (const juce::File& file, Answer onAnswer)
{
    // 1 for the first button, 0 for the second or for a box closed otherwise.
    juce::AlertWindow::showOkCancelBox (juce::MessageBoxIconType::WarningIcon, overwriteTitle(), overwriteQuestion (file),
                                        "Replace", "Cancel", nullptr,
                                        juce::ModalCallbackFunction::create ([onAnswer] (int result)
                                                                             { onAnswer (result == 1); }));
}

void NativePresetFileDialog::launch (Mode mode, const juce::File& folder, Callback onResult)
{
    // A new dialog replaces one still open; the old one then reports nothing.
    chooser = std::make_unique<juce::FileChooser> (title(), folder, pattern(), true, false, nullptr);
    // A cancelled dialog reports an empty file, which both buttons' handlers return on.
    chooser->launchAsync (flagsFor (mode), [onResult] (const juce::FileChooser& finished) { onResult (finished.getResult()); });
}
