#pragma once

#include <juce_core/juce_core.h>

#include <vector>

// Where the quick-preset slots keep their files, and the directions file that
// names, line by line, the preset file of each slot.
namespace PresetFolder
{
    constexpr int numSlots = 9;

    // "KelvaneStudio_Brisvale" in the user's Documents folder.
    juce::File location();

    // "factory_presets_<slot>.kvndd" in dir, slot 1 to 9.
    juce::File factoryFile (const juce::File& dir, int slot);

    // "directions.kvndir" in dir.
    juce::File directionsFile (const juce::File& dir);

    // Rewrites the directions file from its start: each line followed by one "\n", UTF-8.
    void writeDirections (const juce::File& directions, const std::vector<juce::String>& lines);

    // The lines of the directions file; a line ends at LF, CR LF, CR or a zero byte.
    // Reading stops at the end, when the file cannot be opened or a read makes no
    // progress, and after maxLines lines.
    std::vector<juce::String> readDirections (const juce::File& directions, size_t maxLines);

    // The file a directions line names; a line that is not an absolute path names none.
    juce::File fileOfLine (const juce::String& line);
}
