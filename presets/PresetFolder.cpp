/*
 * Names the slot files and the directions file inside one Documents subfolder, and writes, reads
 * and interprets the directions file line by line.
 */
#include "PresetFolder.h"

juce::File PresetFolder::location()
{
    return juce::File::getSpecialLocation (juce::File::userDocumentsDirectory).getChildFile ("KelvaneStudio_Brisvale");
}

juce::File PresetFolder::factoryFile (const juce::File& dir, int slot)
{
    return dir.getChildFile ("factory_presets_" + juce::String (slot) + ".kvndd");
}

juce::File PresetFolder::directionsFile (const juce::File& dir)
{
    return dir.getChildFile ("directions.kvndir");
}

void PresetFolder::writeDirections (const juce::File& directions, const std::vector<juce::String>& lines)
{
    juce::FileOutputStream out (directions);
    out.setPosition (0);
    // Truncating after seeking to the start drops any tail of an older, longer file.
    out.truncate();

    for (const auto& line : lines)
        out << line << "\n";
}

std::vector<juce::String> PresetFolder::readDirections (const juce::File& directions, size_t maxLines)
{
    std::vector<juce::String> lines;
    juce::FileInputStream in (directions);

    if (in.failedToOpen())
        return lines;

    while (! in.isExhausted() && lines.size() < maxLines)
    {
        const auto before = in.getPosition();
        auto line = in.readNextLine();

        // A read that leaves the position where it was would repeat forever, so it ends the loop
        // instead.
        if (in.getPosition() == before)
            break;

        lines.push_back (std::move (line));
    }

    return lines;
}

juce::File PresetFolder::fileOfLine (const juce::String& line)
{
    // A relative line yields an empty File rather than one resolved against the working folder.
    if (! juce::File::isAbsolutePath (line))
        return {};

    return juce::File (line);
}
