#include "NativePresetFileDialog.h"

int NativePresetFileDialog::flagsFor (Mode mode) noexcept
{
    using Flags = juce::FileBrowserComponent::FileChooserFlags;

    if (mode == Mode::open)
        return Flags::openMode | Flags::canSelectFiles;

    return Flags::saveMode | Flags::canSelectFiles | Flags::warnAboutOverwriting;
}

void NativePresetFileDialog::launch (Mode mode, const juce::File& folder, Callback onResult)
{
    // A new dialog replaces one still open; the old one then reports nothing.
    chooser = std::make_unique<juce::FileChooser> (title(), folder, pattern(), true, false, nullptr);
    chooser->launchAsync (flagsFor (mode), [onResult] (const juce::FileChooser& finished) { onResult (finished.getResult()); });
}
