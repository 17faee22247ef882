#include "SlotFiles.h"

#include "FileIdentity.h"
#include "PresetFile.h"
#include "PresetFolder.h"
#include "PresetFolderLock.h"

#include <optional>

namespace
{
    // New content written in full beside its target, waiting to take the target's place.
    // A file that could not be written completely never replaces anything.
    class PreparedFile
    {
    public:
        PreparedFile (const juce::File& target, const juce::String& text)
            : temporary (target, juce::TemporaryFile::useHiddenFile)
        {
            const auto& file = temporary.getFile();

            // Nothing can take a folder's place.
            if (target.isDirectory())
                return;

            {
                juce::FileOutputStream out (file);

                if (out.failedToOpen())
                    return;

                ready = out.writeText (text, false, false, nullptr);
                out.flush();
                ready = ready && out.getStatus().wasOk();
            }

            // A full disk can cut a buffered write short without the stream noticing.
            ready = ready && file.getSize() == (juce::int64) text.getNumBytesAsUTF8();
        }

        bool isReady() const noexcept { return ready; }

        bool commit() { return ready && temporary.overwriteTargetFileWithTemporary(); }

    private:
        juce::TemporaryFile temporary;
        bool ready = false;
    };

    using SaveResult = SlotFiles::SaveResult;

    juce::String directionsTextPointing (std::vector<juce::String> lines, int slot, const juce::File& presetFile)
    {
        lines.resize (PresetFolder::numSlots);
        lines[(size_t) slot - 1] = presetFile.getFullPathName();

        juce::String text;

        for (const auto& line : lines)
            text << line << "\n";

        return text;
    }

    // The directions file and the preset file are both written in full before either takes
    // its target's place, so a failed write changes nothing; the preset file goes first.
    SaveResult writeUnderLock (const std::optional<juce::String>& presetText, const juce::File& presetFile, int slot)
    {
        if (slot < 1 || slot > PresetFolder::numSlots || ! SlotFiles::fitsOnOneLine (presetFile))
            return SaveResult::presetFileNotWritten;

        const auto dir = PresetFolder::location();
        const PresetFolderLock lock (dir, SlotFiles::lockTimeoutMs);

        if (! lock.isHeld())
            return SaveResult::presetFileNotWritten;

        // One line more than a start-up accepts, to tell nine lines from more.
        const auto directions = PresetFolder::directionsFile (dir);
        const auto lines = PresetFolder::readDirections (directions, PresetFolder::numSlots + 1);
        const auto alreadyPointed =
            lines.size() == (size_t) PresetFolder::numSlots && lines[(size_t) slot - 1] == presetFile.getFullPathName();
        PreparedFile newDirections (directions, directionsTextPointing (lines, slot, presetFile));

        if (! newDirections.isReady())
            return SaveResult::presetFileNotWritten;

        if (presetText.has_value())
        {
            PreparedFile newPreset (presetFile, *presetText);

            if (! newPreset.commit())
                return SaveResult::presetFileNotWritten;
        }

        return newDirections.commit() || alreadyPointed ? SaveResult::saved : SaveResult::slotNotUpdated;
    }
}

SlotFiles::SaveResult SlotFiles::savePresetForSlot (const juce::File& presetFile, const juce::Array<juce::var>& values, int slot)
{
    return writeUnderLock (PresetFile::toText (values), presetFile, slot);
}

bool SlotFiles::pointSlotAt (const juce::File& presetFile, int slot)
{
    return writeUnderLock (std::nullopt, presetFile, slot) == SaveResult::saved;
}

bool SlotFiles::fitsOnOneLine (const juce::File& file)
{
    return ! file.getFullPathName().containsAnyOf ("\r\n");
}

bool SlotFiles::isFactoryPresetFile (const juce::File& file)
{
    const auto dir = PresetFolder::location();

    for (int slot = 1; slot <= PresetFolder::numSlots; ++slot)
        if (FileIdentity::isSameFile (file, PresetFolder::factoryFile (dir, slot)))
            return true;

    return false;
}

bool SlotFiles::isDirectionsFile (const juce::File& file)
{
    return FileIdentity::isSameFile (file, PresetFolder::directionsFile (PresetFolder::location()));
}
