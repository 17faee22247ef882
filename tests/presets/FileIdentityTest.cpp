/*
 * Tests FileIdentity::isSameFile on paths that name one file in different ways: dot segments,
 * symbolic and hard links, a second mount of its folder, letter case on file systems that keep it
 * or fold it, and a path that cannot be resolved. Each case is checked while the file exists and
 * again after it is deleted. The SaveRefusals tests then check SlotFiles' refusal of the preset
 * folder's own files, which rests on those comparisons, and also one save that goes through. Tests
 * that need a bind mount or a case-folding file system are skipped when none can be mounted.
 */
#include <gtest/gtest.h>

#include "presets/FileIdentity.h"
#include "presets/PresetFile.h"
#include "presets/PresetFolder.h"
#include "presets/SlotFiles.h"
#include "support/BindMount.h"
#include "support/CaseFoldingMount.h"
#include "support/TemporaryHome.h"

#include <optional>
#include <vector>

#include <unistd.h>

namespace
{
    // One path to test, its label for the failure trace, and whether it should name the fixture's
    // file.
    struct Spelling
    {
        const char* name;
        juce::File path;
        bool sameFile;
    };

    // A folder of the test's own holding one file, and the ways of spelling a path to it.
    class FileIdentityTest : public testing::Test
    {
    protected:
        // createDirectory also creates root, which createTempFile only names.
        void SetUp() override
        {
            ASSERT_TRUE (folder.createDirectory());
            ASSERT_TRUE (file.replaceWithText ("the file"));
        }

        // Deleting root removes the links and files that each test adds under it.
        void TearDown() override { root.deleteRecursively(); }

        void expectSpellings (const std::vector<Spelling>& spellings)
        {
            for (const auto& spelling : spellings)
            {
                SCOPED_TRACE (spelling.name);
                // Both argument orders are checked, so the comparison must give the same answer
                // whichever path comes first.
                EXPECT_EQ (FileIdentity::isSameFile (spelling.path, file), spelling.sameFile);
                EXPECT_EQ (FileIdentity::isSameFile (file, spelling.path), spelling.sameFile);
            }
        }

        const juce::File root = juce::File::createTempFile ("identity");
        const juce::File folder = root.getChildFile ("presets");
        const juce::File file = folder.getChildFile ("directions.kvndir");
    };
}

TEST_F (FileIdentityTest, OneFileHoweverItsPathIsSpelt)
{
    const auto linkedFolder = root.getChildFile ("linked");
    // Adds symbolic links to the folder and to the file, and a hard link made with POSIX link,
    // which returns 0 on success.
    ASSERT_TRUE (folder.createSymbolicLink (linkedFolder, true));
    const auto linkedFile = root.getChildFile ("link.kvndd");
    ASSERT_TRUE (file.createSymbolicLink (linkedFile, true));
    // The links' .kvndd names differ from the file's .kvndir, so a match can only come from what
    // the links point to.
    const auto hardLink = root.getChildFile ("hard.kvndd");
    ASSERT_EQ (link (file.getFullPathName().toRawUTF8(), hardLink.getFullPathName().toRawUTF8()), 0);

    const std::vector<Spelling> throughItsFolder = {
        { "its own path", file, true },
        { "through \"./\"", juce::File (folder.getFullPathName() + "/./directions.kvndir"), true },
        { "through \"..\"", juce::File (folder.getFullPathName() + "/../presets/directions.kvndir"), true },
        { "through a linked folder", linkedFolder.getChildFile ("directions.kvndir"), true },
        { "another file beside it", folder.getChildFile ("other.kvndd"), false },
        { "another file through a linked folder", linkedFolder.getChildFile ("other.kvndd"), false },
        { "the folder", folder, false },
    };

    expectSpellings (throughItsFolder);
    // Links are checked only while the file exists. Deleting it leaves the symbolic link dangling
    // and the hard link as the content's only name.
    expectSpellings ({ { "through a link to the file", linkedFile, true }, { "through a hard link", hardLink, true } });

    // Missing, it is still the file that a write through those paths would make.
    ASSERT_TRUE (file.deleteFile());
    expectSpellings (throughItsFolder);
}

TEST_F (FileIdentityTest, OneFileThroughASecondMountOfItsFolder)
{
    const BindMount secondMount (folder, root.getChildFile ("mounted"));

    // The mount needs privileges this process may lack, so the test is skipped in that case rather
    // than failed.
    if (! secondMount.isMounted())
        GTEST_SKIP() << "this process may not mount a folder a second time";

    const auto mounted = root.getChildFile ("mounted");
    const std::vector<Spelling> spellings = {
        { "through the second mount", mounted.getChildFile ("directions.kvndir"), true },
        { "another file through the second mount", mounted.getChildFile ("x.kvndd"), false },
    };

    expectSpellings (spellings);
    // With the file deleted, only the folder is left to identify, so the second mount must still
    // be recognised as the same folder.
    ASSERT_TRUE (file.deleteFile());
    expectSpellings (spellings);

    // A folder that is missing as well is told by its own folder and name, and so on up.
    const auto later = folder.getChildFile ("later").getChildFile ("directions.kvndir");
    EXPECT_TRUE (FileIdentity::isSameFile (mounted.getChildFile ("later").getChildFile ("directions.kvndir"), later));
    EXPECT_FALSE (FileIdentity::isSameFile (mounted.getChildFile ("later").getChildFile ("x.kvndd"), later));
    // A different missing folder name under the mount does not match, even with the same file
    // name.
    EXPECT_FALSE (FileIdentity::isSameFile (mounted.getChildFile ("sooner").getChildFile ("directions.kvndir"), later));
}

TEST_F (FileIdentityTest, LetterCaseTellsFilesApartWhereTheFileSystemKeepsIt)
{
    // On a file system that keeps case, these are other files, whether or not they exist.
    const auto capitalised = folder.getChildFile ("Directions.kvndir");

    // Nothing has been created under this name yet. exists() is true only if the lower-case file
    // answers to the capitalised name, which means the folder folds case.
    if (capitalised.exists())
        GTEST_SKIP() << "the temporary folder folds case";

    expectSpellings ({ { "capitalised, missing", capitalised, false } });

    // A second, separate file whose name differs only in case. It must not count as the fixture's
    // file.
    ASSERT_TRUE (capitalised.replaceWithText ("another file"));
    const auto capitalisedFolder = root.getChildFile ("Presets").getChildFile ("directions.kvndir");
    expectSpellings (
        { { "capitalised, a file of its own", capitalised, false }, { "capitalised folder", capitalisedFolder, false } });

    // With the file missing, as the folder's entries tell, then as the folder's own name does.
    ASSERT_TRUE (file.deleteFile());
    expectSpellings ({ { "capitalised, the file missing", capitalised, false },
                       { "capitalised folder, the file missing", capitalisedFolder, false } });
    ASSERT_TRUE (capitalised.deleteFile());
    // With both files gone the folder is empty, so no entry in it shows how the file system treats
    // case.
    expectSpellings ({ { "capitalised, both missing in an empty folder", capitalised, false } });
}

TEST_F (FileIdentityTest, OneFileInAnyLetterCaseOnAFileSystemThatFoldsIt)
{
    const CaseFoldingMount caseFolding;

    if (! caseFolding.isMounted())
        GTEST_SKIP() << "no file system that folds case could be mounted here (fusefat, dosfstools, /dev/fuse)";

    const auto presets = caseFolding.getFolder().getChildFile ("Presets");
    ASSERT_TRUE (presets.createDirectory());
    const auto onFat = presets.getChildFile ("directions.kvndir");
    ASSERT_TRUE (onFat.replaceWithText ("the file"));
    ASSERT_TRUE (presets.getChildFile ("other.kvndd").replaceWithText ("another file"));

    // The third spelling changes case in both the folder and the extension. Other.kvndd and
    // Directions2.kvndir name different files and must not match.
    const std::pair<juce::File, bool> spellings[] = {
        { presets.getChildFile ("Directions.kvndir"), true },
        { presets.getChildFile ("DIRECTIONS.KVNDIR"), true },
        { caseFolding.getFolder().getChildFile ("presets").getChildFile ("directions.Kvndir"), true },
        { presets.getChildFile ("Other.kvndd"), false },
        { presets.getChildFile ("Directions2.kvndir"), false },
    };

    // Shadows the fixture's expectSpellings and compares against onFat instead of file.
    const auto expectSpellings = [&] (const char* state)
    {
        SCOPED_TRACE (state);

        for (const auto& [path, same] : spellings)
        {
            SCOPED_TRACE (path.getFullPathName());
            EXPECT_EQ (FileIdentity::isSameFile (path, onFat), same);
            EXPECT_EQ (FileIdentity::isSameFile (onFat, path), same);
        }
    };

    expectSpellings ("the file there");

    // Missing, as the folder's entries tell the file system folds case, then as its own name does.
    ASSERT_TRUE (onFat.deleteFile());
    expectSpellings ("the file missing");
    ASSERT_TRUE (presets.getChildFile ("other.kvndd").deleteFile());
    expectSpellings ("the file missing from an empty folder");
}

TEST_F (FileIdentityTest, PathsThatCannotBeResolvedMatchOnlyThemselves)
{
    // A folder that is a link to itself: nothing below it can be resolved.
    const auto loop = root.getChildFile ("loop");
    // A symbolic link whose target is itself, so resolving anything through it fails with too many
    // levels of links.
    ASSERT_EQ (symlink (loop.getFullPathName().toRawUTF8(), loop.getFullPathName().toRawUTF8()), 0);
    const auto inLoop = loop.getChildFile ("directions.kvndir");

    EXPECT_FALSE (FileIdentity::isSameFile (inLoop, loop.getChildFile ("mine.kvndd")));
    EXPECT_FALSE (FileIdentity::isSameFile (inLoop, file));
    // Although it cannot be resolved, the path still equals itself, while it matches nothing else,
    // not even another name in the same loop.
    EXPECT_TRUE (FileIdentity::isSameFile (inLoop, inLoop));
}

//==============================================================================
// SAVE's refusals, with the preset folder where only such comparisons can tell.

TEST (SaveRefusals, HoldForTheFilesInAnyLetterCaseOnAFileSystemThatFoldsIt)
{
    const CaseFoldingMount caseFolding;

    if (! caseFolding.isMounted())
        GTEST_SKIP() << "no file system that folds case could be mounted here (fusefat, dosfstools, /dev/fuse)";

    // The Documents folder on that file system.
    TemporaryHome home;
    // Links ~/Documents to the case-folding mount before the preset folder and its files are
    // created.
    ASSERT_TRUE (caseFolding.getFolder().createSymbolicLink (juce::File ("~/Documents"), true));
    const auto dir = PresetFolder::location();
    ASSERT_TRUE (dir.createDirectory());
    ASSERT_TRUE (PresetFolder::directionsFile (dir).replaceWithText ("directions"));
    // Slot 3's factory file exists and slot 4's does not, so the checks below cover both.
    ASSERT_TRUE (PresetFolder::factoryFile (dir, 3).replaceWithText ("[]"));

    EXPECT_TRUE (SlotFiles::isDirectionsFile (dir.getChildFile ("Directions.kvndir")));
    // The directions file is expected to be recognised in upper case as well, reached through the
    // folder spelt as a sibling of itself.
    EXPECT_TRUE (SlotFiles::isDirectionsFile (dir.getSiblingFile ("kelvanestudio_brisvale").getChildFile ("DIRECTIONS.kvndir")));
    EXPECT_TRUE (SlotFiles::isFactoryPresetFile (dir.getChildFile ("Factory_Presets_3.kvndd")));
    // Missing until the next start-up writes it over whatever was saved there.
    EXPECT_TRUE (SlotFiles::isFactoryPresetFile (dir.getChildFile ("Factory_Presets_4.kvndd")));

    EXPECT_FALSE (SlotFiles::isDirectionsFile (dir.getChildFile ("Mine.kvndd")));
    // Case folding must not widen the match. Another name, and Factory_Presets_10 despite its
    // matching pattern, are expected not to count.
    EXPECT_FALSE (SlotFiles::isFactoryPresetFile (dir.getChildFile ("Factory_Presets_10.kvndd")));
}

TEST (SaveRefusals, HoldForMissingFilesThroughASecondPathToTheFolder)
{
    TemporaryHome home;
    const auto dir = PresetFolder::location();
    const auto directions = PresetFolder::directionsFile (dir);
    ASSERT_TRUE (dir.createDirectory());
    ASSERT_TRUE (directions.replaceWithText ("directions"));
    // The directions file is created and then deleted, so it is missing when the refusals run.
    ASSERT_TRUE (directions.deleteFile());

    // The preset folder mounted a second time where this process may mount, else a linked folder.
    const BindMount secondMount (dir, juce::File ("~/mounted"));
    // Chosen once, so the save goes through the mount when there is one and through the link
    // otherwise.
    const auto secondPath = juce::File (secondMount.isMounted() ? "~/mounted" : "~/linked");

    if (! secondMount.isMounted())
    {
        ASSERT_TRUE (dir.createSymbolicLink (secondPath, true));
    }

    juce::Array<juce::var> values;

    for (int i = 0; i < 41; ++i)
        values.add (0.5);

    // As SAVE goes about it: the preset folder's own files are refused before anything is written.
    const auto save = [&values] (const juce::File& chosen) -> std::optional<SlotFiles::SaveResult>
    {
        if (SlotFiles::isFactoryPresetFile (chosen) || SlotFiles::isDirectionsFile (chosen))
            return std::nullopt;

        return SlotFiles::savePresetForSlot (chosen, values, 3);
    };

    EXPECT_EQ (save (secondPath.getChildFile ("directions.kvndir")), std::nullopt);
    EXPECT_EQ (save (secondPath.getChildFile ("factory_presets_4.kvndd")), std::nullopt);
    // The folder is still empty, so neither refusal wrote anything and the directions file was not
    // recreated.
    EXPECT_EQ (dir.getNumberOfChildFiles (juce::File::findFilesAndDirectories, "*"), 0);

    // Any other name there is the user's own file, and keeps the preset.
    const auto mine = secondPath.getChildFile ("mine.kvndd");
    EXPECT_EQ (save (mine), SlotFiles::SaveResult::saved);
    // Written through the second path, the file appears under dir holding the values as
    // PresetFile::toText gives them.
    EXPECT_EQ (dir.getChildFile ("mine.kvndd").loadFileAsString(), PresetFile::toText (values));
    const auto lines = PresetFolder::readDirections (directions, PresetFolder::numSlots);
    ASSERT_EQ (lines.size(), (size_t) PresetFolder::numSlots);
    // Slot 3 is the third line, at index 2. It keeps the path as chosen through the second path,
    // not as resolved under dir.
    EXPECT_EQ (lines[2], mine.getFullPathName());
}

TEST (SaveRefusals, ADocumentsFolderThatCannotBeResolvedRefusesNothingAndTheSaveFails)
{
    TemporaryHome home;
    const auto documents = juce::File ("~/Documents");
    // A self-link at ~/Documents. The expectations below take the preset folder's location to be
    // unresolvable through it.
    ASSERT_EQ (symlink (documents.getFullPathName().toRawUTF8(), documents.getFullPathName().toRawUTF8()), 0);

    const auto chosen = PresetFolder::location().getChildFile ("mine.kvndd");
    EXPECT_FALSE (SlotFiles::isDirectionsFile (chosen));
    // Since nothing resolves, neither check finds a match, and so no refusal happens.
    EXPECT_FALSE (SlotFiles::isFactoryPresetFile (chosen));

    juce::Array<juce::var> values;

    for (int i = 0; i < 41; ++i)
        values.add (0.5);

    // The write itself then fails, and is reported as presetFileNotWritten rather than as a
    // refusal.
    EXPECT_EQ (SlotFiles::savePresetForSlot (chosen, values, 3), SlotFiles::SaveResult::presetFileNotWritten);
}
