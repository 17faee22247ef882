/*
 * Appends the preset extension only when LOAD's own wildcard filter would not already list the
 * chosen file.
 */
#include "PresetFileName.h"

#include "NativePresetFileDialog.h"

namespace PresetFileName
{
    juce::File withExtension (const juce::File& chosen)
    {
        const juce::WildcardFileFilter listedByLoad (NativePresetFileDialog::pattern(), {}, {});

        if (listedByLoad.isFileSuitable (chosen))
            return chosen;

        return juce::File (chosen.getFullPathName() + NativePresetFileDialog::extension());
    }
}
