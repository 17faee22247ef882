#pragma once

#include <juce_core/juce_core.h>

// The editor's writes into the preset folder: the preset file of a slot and the slot's line
// in the directions file. A write that fails leaves the file it was writing as it was. Both
// run under the preset folder lock, so an instance starting up meanwhile never sees half of it.
namespace SlotFiles
{
    // How far a save got. Both files are written in full before either replaces its target,
    // so a slot that is not updated is left only by a directions file that could be written
    // but then not put in place (another program holding or locking it, say).
    enum class SaveResult
    {
        // The preset file holds the values and the slot's line names it.
        saved,
        // Neither file has changed.
        presetFileNotWritten,
        // The preset file holds the values; the slot's line still names another file.
        slotNotUpdated
    };

    // Writes the preset file text of values to presetFile (replacing any file there) and
    // points line `slot` (1 to 9) of the directions file at it. A line that already names
    // presetFile in a directions file of nine lines counts as pointed even when its rewrite fails:
    // the next start-up loads the file either way.
    SaveResult savePresetForSlot (const juce::File& presetFile, const juce::Array<juce::var>& values, int slot);

    // Points line `slot` (1 to 9) of the directions file at presetFile; false when it could not.
    bool pointSlotAt (const juce::File& presetFile, int slot);

    // False for a path with a line break: it would split the directions file's lines.
    bool fitsOnOneLine (const juce::File& file);

    // True for one of the nine factory preset files, which every start-up rewrites.
    bool isFactoryPresetFile (const juce::File& file);

    // True for the preset folder's directions file, which a save rewrites right after the preset.
    bool isDirectionsFile (const juce::File& file);

    // How long an editor waits for an instance that is starting up on the same folder.
    constexpr int lockTimeoutMs = 3000;
}
