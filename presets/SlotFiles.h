#pragma once

#include <juce_core/juce_core.h>

// The editor's writes into the preset folder: the preset file of a slot and the slot's line
// in the directions file. Each operation returns false when it could not write them; a
// write that fails leaves the file it was writing as it was. Both run under the preset
// folder lock, so an instance starting up meanwhile never sees half of it.
namespace SlotFiles
{
    // Writes the preset file text of values to presetFile (replacing any file there) and
    // points line `slot` (1 to 9) of the directions file at it.
    bool savePresetForSlot (const juce::File& presetFile, const juce::Array<juce::var>& values, int slot);

    // Points line `slot` (1 to 9) of the directions file at presetFile.
    bool pointSlotAt (const juce::File& presetFile, int slot);

    // False for a path with a line break: it would split the directions file's lines.
    bool fitsOnOneLine (const juce::File& file);

    // True for one of the nine factory preset files, which every start-up rewrites.
    bool isFactoryPresetFile (const juce::File& file);

    // How long an editor waits for an instance that is starting up on the same folder.
    constexpr int lockTimeoutMs = 3000;
}
