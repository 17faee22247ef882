/*
 * Checks SlotFiles::savePresetForSlot against each row of saveCases: every round empties the
 * folder, writes a directions file with arrange, may hold that file, saves 41 values to slot 3 and
 * checks the returned SaveResult, the preset file's text, whether the directions bytes changed and
 * that no dot-named file remains. Each row names the step expected to fail.
 */
#include "PresetTestSupport.h"

#include "presets/PresetFile.h"
#include "presets/SlotFiles.h"
#include "support/ImmutableFile.h"

#include <optional>

namespace
{
    using SaveResult = SlotFiles::SaveResult;

    enum class Directions
    {
        nineLinesNamingAnother,
        nineLinesNamingTheFile,
        tenLinesNamingTheFile, // a start-up rebuilds such a file from the factory files
        aFolder
    };

    // One row: the directions to arrange, whether to hold them, and the expected result, preset
    // file and directions change.
    struct SaveCase
    {
        const char* name;
        Directions directions;
        bool held; // the directions file cannot be replaced
        SaveResult result;
        bool fileWritten;
        bool lineRewritten;
    };

    // A held directions file keeps its bytes, so its row saves only when slot 3's line already
    // names the target and no tenth line calls for a rewrite.
    const SaveCase saveCases[] = {
        { "all can be written", Directions::nineLinesNamingAnother, false, SaveResult::saved, true, true },
        { "the directions are a folder", Directions::aFolder, false, SaveResult::presetFileNotWritten, false, false },
        { "the directions are held", Directions::nineLinesNamingAnother, true, SaveResult::slotNotUpdated, true, false },
        { "the directions are held, naming the file", Directions::nineLinesNamingTheFile, true, SaveResult::saved, true, false },
        { "the directions are held, ten lines naming the file", Directions::tenLinesNamingTheFile, true,
          SaveResult::slotNotUpdated, true, false },
    };

    juce::Array<juce::var> someValues()
    {
        juce::Array<juce::var> values;

        // Forty-one values, from 0.5 at i = 0 to 0.9 at i = 40.
        for (int i = 0; i < 41; ++i)
            values.add (0.5 + 0.01 * i);

        return values;
    }
}

class SlotFilesSave : public PresetFolderTest
{
protected:
    static void arrange (Directions directions, const juce::File& target)
    {
        if (directions == Directions::aFolder)
        {
            ASSERT_TRUE (PresetFolderTest::directions().createDirectory());
            return;
        }

        juce::String text;

        // Slot 3's line names the target except for nineLinesNamingAnother; each other line names
        // that slot's factory file.
        for (int slot = 1; slot <= 9; ++slot)
            text << (slot == 3 && directions != Directions::nineLinesNamingAnother ? target : factory (slot)).getFullPathName()
                 << "\n";

        // Each line already ends in a newline, so this adds an empty tenth line.
        if (directions == Directions::tenLinesNamingTheFile)
            text << "\n";

        writeDirections (text);
    }
};

TEST_F (SlotFilesSave, SaysWhichStepFailed)
{
    for (const auto& c : saveCases)
    {
        SCOPED_TRACE (c.name);
        removeFolder();
        ASSERT_TRUE (dir().createDirectory());
        const auto target = dir().getChildFile ("mine.kvndd");
        arrange (c.directions, target);
        const auto directionsBefore = byteStringOf (directions());
        const auto values = someValues();
        std::optional<ImmutableFile> held;

        // The hold is taken before saving; a file system that refuses it skips the test rather
        // than failing it.
        if (c.held && ! held.emplace (directions()).isHeld())
            GTEST_SKIP() << "this file system cannot hold a file against root";

        const auto result = SlotFiles::savePresetForSlot (target, values, 3);
        // Releasing the hold before the checks lets the next round's removeFolder delete the
        // directions file.
        held.reset();

        EXPECT_EQ (result, c.result);
        EXPECT_EQ (target.existsAsFile(), c.fileWritten);
        EXPECT_EQ (target.loadFileAsString(), c.fileWritten ? PresetFile::toText (values) : juce::String());
        EXPECT_EQ (byteStringOf (directions()) != directionsBefore, c.lineRewritten);

        if (c.lineRewritten)
        {
            // Index 2 is slot 3's line, counting from zero.
            EXPECT_EQ (PresetFolder::readDirections (directions(), 10)[2], target.getFullPathName());
        }

        EXPECT_EQ (dir().findChildFiles (juce::File::findFiles, false, ".*").size(), 0) << "a temporary file was left";
    }
}
