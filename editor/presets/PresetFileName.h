#pragma once

#include <juce_core/juce_core.h>

// The file a save writes: the chosen one with ".kvndd" appended unless its name already ends
// in it, as a native save dialog with the pattern "*.kvndd" appends it. The framework's own
// file browser, which stands in for a native dialog on Linux, appends nothing, and LOAD's list
// would never show the file. The ending is judged as that list matches it: letter case aside.
namespace PresetFileName
{
    juce::File withExtension (const juce::File& chosen);
}
