// The preset folder start-up of the processor's constructor and the three
// operations it is built from.

#include "../processor/PluginProcessor.h"
#include "FactoryPreset.h"
#include "FactoryPresetTable.h"
#include "PresetFile.h"
#include "PresetFolder.h"
#include "PresetFolderLock.h"
#include "PresetParameter.h"
#include "PresetValueOrder.h"

namespace
{
    juce::Array<juce::var> factoryValues (const std::vector<FactoryPreset*>& records, int slot)
    {
        const auto index = (size_t) slot - 1;

        if (index < records.size() && records[index] != nullptr)
            return PresetFile::toArray (PresetValueOrder::valuesOf (*records[index]));

        return PresetFile::toArray (PresetValueOrder::valuesOf (FactoryPresetTable::make (slot)));
    }

    PresetParameter* factorySlotPreset (AmbrelAudioProcessor& processor, const juce::File& dir, int slot)
    {
        // The file was written a moment ago, but another program (or another instance)
        // may have emptied or damaged it since, or the folder could not be written at all:
        // then the record it should hold stands in for it.
        const auto parsed = PresetFile::read (PresetFolder::factoryFile (dir, slot));

        if (processor.checkPreset (parsed))
            return processor.makePreset (*parsed.getArray());

        return processor.makePreset (factoryValues (*processor.factoryPresets, slot));
    }
}

void AmbrelAudioProcessor::buildFactoryPresets()
{
    for (int slot = 1; slot <= FactoryPresetTable::numSlots; ++slot)
        factoryPresets->push_back (new FactoryPreset (FactoryPresetTable::make (slot)));
}

void AmbrelAudioProcessor::makeNewFactoryPresets (juce::File* dir)
{
    for (int slot = 1; slot <= FactoryPresetTable::numSlots; ++slot)
        PresetFile::write (PresetFolder::factoryFile (*dir, slot), factoryValues (*factoryPresets, slot));
}

void AmbrelAudioProcessor::makeNewDirections (juce::File* dir, juce::File* directions)
{
    std::vector<juce::String> lines;

    for (int slot = 1; slot <= PresetFolder::numSlots; ++slot)
        lines.push_back (PresetFolder::factoryFile (*dir, slot).getFullPathName());

    PresetFolder::writeDirections (*directions, lines);
}

void AmbrelAudioProcessor::makePresets (juce::File dir)
{
    for (int slot = 1; slot <= (int) presetSwitches->size(); ++slot)
        loadedPresets->push_back (factorySlotPreset (*this, dir, slot));
}

void AmbrelAudioProcessor::startPresetFolder()
{
    auto dir = PresetFolder::location();

    // Instances started at the same moment (several hosts, or a host scanning in parallel
    // processes) would otherwise truncate and read the same files under each other. The
    // lock is only a courtesy here: after the time-out the start-up runs anyway, and every
    // read below copes with a torn file.
    const PresetFolderLock lock (dir, 10000);

    const auto folderIsNew = ! dir.exists();

    if (folderIsNew)
        dir.createDirectory();

    makeNewFactoryPresets (&dir);
    auto directions = PresetFolder::directionsFile (dir);

    // Ten lines are as wrong as a thousand: there is no need to read further.
    if (! folderIsNew && directions.exists())
        directionLines = PresetFolder::readDirections (directions, PresetFolder::numSlots + 1);

    // A new folder, or directions that are missing or not nine lines: every slot starts from its
    // factory file, and the directions say so.
    if (directionLines.size() != PresetFolder::numSlots)
    {
        makeNewDirections (&dir, &directions);
        makePresets (dir);
        return;
    }

    for (size_t i = 0; i < directionLines.size(); ++i)
    {
        const auto slot = (int) i + 1;
        const auto file = PresetFolder::fileOfLine (directionLines.at (i));

        if (file.exists())
        {
            const auto parsed = PresetFile::read (file);

            if (checkPreset (parsed))
            {
                loadedPresets->push_back (makePreset (*parsed.getArray()));
                continue;
            }
        }

        // The slot falls back to its factory file; the file that failed stays as it is.
        loadedPresets->push_back (factorySlotPreset (*this, dir, slot));
        directionLines.at (i) = PresetFolder::factoryFile (dir, slot).getFullPathName();
        PresetFolder::writeDirections (directions, directionLines);
    }
}
