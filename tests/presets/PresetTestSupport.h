#pragma once

#include <gtest/gtest.h>

#include "presets/PresetFolder.h"
#include "processor/PluginProcessor.h"

#include <juce_core/juce_core.h>

#include <string>
#include <vector>

// Every test here starts with no preset folder in the temporary Documents folder
// and leaves none behind.
class PresetFolderTest : public testing::Test
{
protected:
    void SetUp() override { removeFolder(); }
    void TearDown() override { removeFolder(); }

    static void removeFolder()
    {
        const auto dir = PresetFolder::location();

        if (dir.isDirectory())
            dir.deleteRecursively();
        else
            dir.deleteFile();
    }

    static juce::File dir() { return PresetFolder::location(); }
    static juce::File directions() { return PresetFolder::directionsFile (dir()); }
    static juce::File factory (int slot) { return PresetFolder::factoryFile (dir(), slot); }

    static juce::File golden (const juce::String& name) { return juce::File (BRISVALE_PRESET_GOLDEN_DIR).getChildFile (name); }

    static juce::MemoryBlock bytesOf (const juce::File& file)
    {
        juce::MemoryBlock block;
        file.loadFileAsData (block);
        return block;
    }

    // The same bytes as a string, which compares safely also when there are none: comparing two
    // empty MemoryBlocks hands a null pointer to memcmp.
    static std::string byteStringOf (const juce::File& file)
    {
        const auto block = bytesOf (file);
        return { block.begin(), block.end() };
    }

    // The nine factory paths, each followed by "\n".
    static juce::String factoryDirections()
    {
        juce::String text;

        for (int slot = 1; slot <= 9; ++slot)
            text << factory (slot).getFullPathName() << "\n";

        return text;
    }

    static void writeDirections (const juce::String& text)
    {
        dir().createDirectory();
        ASSERT_TRUE (directions().replaceWithText (text, false, false, nullptr));
    }

    static juce::String directionsText() { return directions().loadFileAsString(); }
};

// A preset whose 41 values are all different from every factory preset's.
inline juce::String customPresetText (float base)
{
    juce::Array<juce::var> values;

    for (int i = 0; i < 41; ++i)
        values.add ((double) (base + 0.001f * (float) i));

    return juce::JSON::toString (juce::var (values));
}
