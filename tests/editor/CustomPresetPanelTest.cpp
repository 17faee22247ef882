/*
 * Drives the custom preset panel's LOAD and SAVE through scripted file dialogs and a simulated
 * pointer. Each test checks what the outcome leaves behind: parameter values, the active slot's
 * recorded preset, the nine-line directions file, the alert text and the files on disk. Refusals
 * (malformed files, factory presets, the directions file, line breaks) and failures (unwritable
 * targets, a directions file held immutable) must leave a Snapshot unchanged. User files are
 * written outside the preset folder and removed in TearDown, and ParameterWatch records listener
 * callbacks to check their order. Later sections cover the start-up lock, the layout at three
 * sizes and the painting.
 */
#include "PresetEditorFixture.h"

#include "editor/presets/NativePresetFileDialog.h"
#include "presets/PresetFile.h"
#include "presets/PresetFolderLock.h"
#include "support/BindMount.h"
#include "support/HostCopy.h"
#include "support/ImmutableFile.h"
#include "support/MessageLoop.h"

#include <atomic>
#include <csignal>
#include <functional>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

namespace
{
    // A folder of the user's own, outside the preset folder.
    juce::File userFolder()
    {
        // The folder sits under the home directory, which the test main replaces for the run, so
        // deleting it in TearDown touches only the run's own files.
        return juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("my presets");
    }

    juce::File writeUserFile (const juce::String& name, const juce::String& text)
    {
        // The folder is created on every call, so a test can write here without preparing it
        // first.
        userFolder().createDirectory();
        auto file = userFolder().getChildFile (name);
        // The text is written as 8-bit without header bytes. With nullptr for the line endings,
        // its own line breaks are kept, so inputs such as " \r\n\t" reach the loader unchanged.
        file.replaceWithText (text, false, false, nullptr);
        return file;
    }

    juce::String numbers (int count, const juce::String& element = "0.25")
    {
        juce::StringArray elements;

        for (int i = 0; i < count; ++i)
            elements.add (element);

        // Example: numbers (3) gives "[0.25, 0.25, 0.25]". Callers use substring (1) to drop the
        // opening bracket and put a first element of their own in front.
        return "[" + elements.joinIntoString (", ") + "]";
    }

    // 41 values unlike any factory preset, the switches on and off in turn.
    juce::Array<juce::var> fileValues (AmbrelAudioProcessor& processor)
    {
        juce::Array<juce::var> values;
        const auto parameters = PresetValueOrder::parametersOf (processor);

        for (size_t i = 0; i < parameters.size(); ++i)
        {
            const auto isSwitch = dynamic_cast<juce::AudioParameterBool*> (parameters[i]) != nullptr;
            // Switches get 0 or 1 by the parity of their position, and the others get (i + 1) /
            // 64. For example, position 7 gives 0.125, and the largest, position 40, gives 41/64,
            // still below 1.
            values.add (isSwitch ? (double) (i % 2) : (double) (i + 1) / 64.0);
        }

        return values;
    }

    // Notes the parameter listeners' view of a load: which values arrive in which order.
    struct ParameterWatch : juce::AudioProcessorParameter::Listener
    {
        // parametersOf lists the parameters in the preset file's order, so the positions recorded
        // below are file positions, not host indices.
        explicit ParameterWatch (AmbrelAudioProcessor& p)
            : parameters (PresetValueOrder::parametersOf (p))
        {
            for (auto* parameter : parameters)
                parameter->addListener (this);
        }

        ~ParameterWatch() override
        {
            for (auto* parameter : parameters)
                parameter->removeListener (this);
        }

        void parameterValueChanged (int index, float value) override
        {
            // The host index is mapped back to its file position by a linear search, and an index
            // outside the list records nothing.
            for (size_t position = 0; position < parameters.size(); ++position)
                if (parameters[position]->getParameterIndex() == index)
                    changes.push_back ({ (int) position, value });
        }

        // Every begin and every end of a gesture is counted. A load is expected to produce none.
        void parameterGestureChanged (int, bool) override { ++gestures; }

        std::array<juce::AudioProcessorParameter*, 41> parameters;
        std::vector<std::pair<int, float>> changes;
        int gestures = 0;
    };
}

class CustomPresets : public EditorTest
{
protected:
    void pressLoad() { pointer->clickOn (loadButton()); }
    void pressSave() { pointer->clickOn (saveButton()); }

    // The button press opens the dialog, and the scripted dialog then returns the file, as a
    // user's choice would.
    void load (const juce::File& file)
    {
        pressLoad();
        loadDialog.answer (file);
    }

    void save (const juce::File& file)
    {
        pressSave();
        saveDialog.answer (file);
    }

    // What must not change when an action is refused or fails.
    struct Snapshot
    {
        std::array<float, 41> values;
        std::array<float, 41> record;
        std::string directions;
        bool directionsExist;
    };

    Snapshot snapshot (int slot) const
    {
        // The directions bytes are read even when the file is missing, so expectUnchanged catches
        // a created file as well as changed contents.
        return { currentValues(), recordValues (slotPreset (slot)), byteStringOf (directions()), directions().existsAsFile() };
    }

    void expectUnchanged (const Snapshot& before, int slot) const
    {
        EXPECT_EQ (currentValues(), before.values);
        EXPECT_EQ (recordValues (slotPreset (slot)), before.record);
        EXPECT_EQ (directions().existsAsFile(), before.directionsExist);
        EXPECT_EQ (byteStringOf (directions()), before.directions);
    }

    void expectAlert (const char* message) const
    {
        // Both the shown flag and visibility are checked, so a flag set without the overlay on
        // screen still fails.
        EXPECT_TRUE (alert().shown);
        EXPECT_TRUE (alert().isVisible());
        EXPECT_EQ (alert().messageLabel.getText(), message);
    }

    void TearDown() override
    {
        // The user folder is removed before the base tear-down so that no test sees another's
        // files.
        userFolder().deleteRecursively();
        EditorTest::TearDown();
    }
};

TEST_F (CustomPresets, DialogsOpenInThePresetFolderForTheirPurpose)
{
    pressLoad();
    pressSave();

    EXPECT_EQ (loadDialog.modes, std::vector<PresetFileDialog::Mode> { PresetFileDialog::Mode::open });
    EXPECT_EQ (saveDialog.modes, std::vector<PresetFileDialog::Mode> { PresetFileDialog::Mode::save });
    // The first folder each dialog was opened in is the preset folder itself.
    EXPECT_EQ (loadDialog.folders.at (0), dir());
    EXPECT_EQ (saveDialog.folders.at (0), dir());

    // The platform dialog behind them: one title for both, preset files only.
    using Flags = juce::FileBrowserComponent::FileChooserFlags;
    // The native dialog's settings are read through static functions, so no platform dialog ever
    // opens.
    EXPECT_EQ (NativePresetFileDialog::title(), "Choose a file to open...");
    EXPECT_EQ (NativePresetFileDialog::pattern(), "*.kvndd");
    EXPECT_EQ (NativePresetFileDialog::flagsFor (PresetFileDialog::Mode::open), Flags::openMode | Flags::canSelectFiles);
    EXPECT_EQ (NativePresetFileDialog::flagsFor (PresetFileDialog::Mode::save),
               Flags::saveMode | Flags::canSelectFiles | Flags::warnAboutOverwriting);

    // Its question before a file is replaced names the file.
    EXPECT_TRUE (NativePresetFileDialog::overwriteQuestion (dir().getChildFile ("mine.kvndd")).contains ("\"mine.kvndd\""));
}

TEST_F (CustomPresets, CancelledDialogsChangeNothing)
{
    setDistinctValues();
    const auto before = snapshot (1);

    pressLoad();
    loadDialog.cancel();
    pressSave();
    saveDialog.cancel();

    expectUnchanged (before, 1);
    EXPECT_FALSE (alert().shown);
    // The user folder must not even exist, which shows that a cancelled save creates nothing on
    // disk.
    EXPECT_FALSE (userFolder().exists());
}

TEST_F (CustomPresets, AValidFileIsAppliedInItsOwnOrderAndBecomesTheActiveSlotsPreset)
{
    // Slot 4 is held active before the load, so the file becomes that slot's preset and its path
    // goes into directions line index 3.
    holdSlot (4, 1);
    const auto values = fileValues (*processor);
    const auto file = writeUserFile ("mine.kvndd", PresetFile::toText (values));
    const auto linesBefore = linesOf (directionsText());
    const auto before = currentValues();
    ParameterWatch watch (*processor);
    HostRecorder host (*processor);

    load (file);

    EXPECT_FALSE (alert().shown);

    // The listeners hear each number the file changes, as the file gives it, in the file's order.
    std::vector<std::pair<int, float>> expected;
    const auto after = currentValues();
    // Positions 4 to 7 are heard before 0 to 3, and 8 to 40 follow in order. Positions whose value
    // did not change produce no callback, so they are left out of the expected list.
    std::vector<int> order { 4, 5, 6, 7, 0, 1, 2, 3 };

    for (int position = 8; position < 41; ++position)
        order.push_back (position);

    for (auto position : order)
        if (after[(size_t) position] != before[(size_t) position])
            expected.push_back ({ position, (float) (double) values[position] });

    // More than 30 of the 41 positions must change, so the order check cannot pass on a nearly
    // empty list.
    EXPECT_GT (expected.size(), (size_t) 30);
    EXPECT_EQ (watch.changes, expected);
    EXPECT_EQ (watch.gestures, 0);
    // No gesture begins at the host, because the load sets values without one.
    EXPECT_EQ (host.count (HostRecorder::Event::Kind::begin), (size_t) 0);

    std::array<float, 41> given {};

    for (size_t i = 0; i < given.size(); ++i)
        given[i] = (float) (double) values[(int) i];

    // The comparison goes through heldAfterSetting, because what a parameter keeps after being set
    // need not be the exact number given.
    EXPECT_EQ (currentValues(), heldAfterSetting (given));

    EXPECT_EQ (recordValues (slotPreset (4)), currentValues());

    auto expectedLines = linesBefore;
    // Only line index 3, slot 4's line, takes the file's path, and the text still ends with a
    // newline.
    expectedLines.set (3, file.getFullPathName());
    EXPECT_EQ (linesOf (directionsText()), expectedLines);
    EXPECT_TRUE (directionsText().endsWith ("\n"));

    // The slot now recalls the file.
    setDistinctValues();
    holdSlot (4, 2);
    EXPECT_EQ (currentValues(), recordValues (slotPreset (4)));
}

// A host that heard the slot it holds hears the loaded values too, and keeps the slot's switch.
TEST_F (CustomPresets, TheHostHoldsWhatALoadedFileApplied)
{
    holdSlot (6, 1);
    const auto file = writeUserFile ("heard.kvndd", PresetFile::toText (fileValues (*processor)));
    // The message loop runs for five announcer poll intervals, so the recall done by holdSlot
    // settles before the host copy is taken.
    MessageLoop::runFor (std::chrono::milliseconds (5 * RecallAnnouncer::pollIntervalMs));

    HostCopy host (*processor);
    host.catchUp();
    load (file);

    // The host hears the load asynchronously, so the loop runs until its copy matches or the
    // generous limit expires.
    EXPECT_TRUE (MessageLoop::runUntil ([&] { return host.outOfStep().empty(); }, MessageLoop::generousLimit));
    // Slot 6's switch is still on in the host's copy after the loaded values arrive.
    EXPECT_EQ (host.values[(size_t) slotSwitch (6).getParameterIndex()], 1.0f);
}

TEST_F (CustomPresets, NumbersOutsideTheRangePassAndAreAppliedUnchanged)
{
    // The first two numbers, 2.5 and -1, lie outside 0 to 1, and the other 39 are zero. Dropping
    // the generated array's opening bracket keeps the count at 41.
    const auto file = writeUserFile ("wide.kvndd", "[2.5, -1, " + numbers (39, "0").substring (1));
    setDistinctValues();
    ParameterWatch watch (*processor);
    load (file);

    EXPECT_FALSE (alert().shown);

    // The time switches the file changes are heard first, then the two times as the file gives them.
    const auto at = [&] (const std::pair<int, float>& change)
    { return std::find (watch.changes.begin(), watch.changes.end(), change) - watch.changes.begin(); };
    const auto upperTime = at ({ 0, 2.5f }), lowerTime = at ({ 1, -1.0f });
    ASSERT_LT (upperTime, (long) watch.changes.size());
    // The lower time must be heard immediately after the upper time.
    ASSERT_EQ (lowerTime, upperTime + 1);

    // Every notification before the upper time must belong to position 4 or later.
    for (long n = 0; n < upperTime; ++n)
        EXPECT_GE (watch.changes[(size_t) n].first, 4) << "notification " << n;
    // The slot's record must equal the value the upper time parameter now holds, whatever it kept
    // of 2.5.
    EXPECT_EQ (recordValues (slotPreset (1))[0], valueOf (*processor->upperTimeParam));
    EXPECT_EQ (linesOf (directionsText())[0], file.getFullPathName());
}

TEST_F (CustomPresets, AMalformedFileRaisesTheAlertAndChangesNothing)
{
    struct Malformed
    {
        const char* name;
        juce::String text;
    };
    // The entries fail in different ways: wrong top-level type, a count of 40 or 42, a non-number
    // in the first place, an unclosed array, 5000 unclosed brackets, and a bare minus sign.
    const Malformed files[] = {
        { "empty", "" },
        { "white space only", " \r\n\t" },
        { "not JSON", "these are not numbers" },
        { "a JSON object", "{ \"Upper_Time\": 0.5 }" },
        { "a single number", "0.5" },
        { "40 numbers", numbers (40) },
        { "42 numbers", numbers (42) },
        { "a string holding a number", "[\"0.5\", " + numbers (40).substring (1) },
        { "true", "[true, " + numbers (40).substring (1) },
        { "false", "[false, " + numbers (40).substring (1) },
        { "null", "[null, " + numbers (40).substring (1) },
        { "a nested array", "[[0.5], " + numbers (40).substring (1) },
        { "an unclosed array", numbers (41).dropLastCharacters (1) },
        { "deep nesting", juce::String::repeatedString ("[", 5000) },
        { "a lone minus sign", "[-" },
    };

    setDistinctValues();

    for (const auto& malformed : files)
    {
        SCOPED_TRACE (malformed.name);
        const auto before = snapshot (1);
        // Every case overwrites the same bad.kvndd, so files do not pile up in the user folder.
        load (writeUserFile ("bad.kvndd", malformed.text));

        expectAlert ("FILE STRUCTURE IS INVALID");
        expectUnchanged (before, 1);

        // The next press anywhere on the overlay hides it, and does nothing else.
        pointer->clickOn (loadButton());
        EXPECT_FALSE (alert().shown);
        EXPECT_FALSE (alert().isVisible());
        EXPECT_FALSE (loadDialog.isOpen()) << "the press went through the alert";
    }
}

TEST_F (CustomPresets, AMissingPathOrAFolderIsIgnoredQuietly)
{
    setDistinctValues();
    const auto before = snapshot (1);

    // A path that does not exist and a folder are both dropped without an alert, unlike malformed
    // contents.
    load (userFolder().getChildFile ("gone.kvndd"));
    // The folder is created only after the first load, so that the first path is truly missing.
    userFolder().createDirectory();
    load (userFolder());

    expectUnchanged (before, 1);
    EXPECT_FALSE (alert().shown);
}

TEST_F (CustomPresets, SaveWritesTheFactoryWritersBytesAndPointsTheActiveSlotAtIt)
{
    holdSlot (3, 1);
    std::array<float, 41> zeros {};
    // All-zero values make the written bytes comparable with the stored golden all-zero file.
    setCurrentValues (zeros);
    const auto linesBefore = linesOf (directionsText());
    userFolder().createDirectory();
    const auto file = userFolder().getChildFile ("zeros.kvndd");

    save (file);

    EXPECT_FALSE (alert().shown);
    EXPECT_EQ (bytesOf (file), bytesOf (golden ("all_zero.kvndd")));
    EXPECT_EQ (recordValues (slotPreset (3)), zeros);

    auto expectedLines = linesBefore;
    // Slot 3's line is index 2, and no other line may change.
    expectedLines.set (2, file.getFullPathName());
    EXPECT_EQ (linesOf (directionsText()), expectedLines);

    // Any settings: the same bytes as the factory writer's for the same values.
    setDistinctValues();
    save (file);
    const auto values = PresetValueOrder::parametersOf (*processor);
    juce::Array<juce::var> current;

    // Each parameter's normalised value is read in file order and widened to double.
    for (auto* parameter : values)
        current.add ((double) parameter->getValue());

    juce::TemporaryFile factoryWriter;
    PresetFile::write (factoryWriter.getFile(), current);
    // A temporary file written by PresetFile::write is the reference, so SAVE must match the
    // factory writer for any values, not only zeros.
    EXPECT_EQ (bytesOf (file), bytesOf (factoryWriter.getFile()));
}

namespace
{
    // typed is what the dialog returns, and written is the file that must appear. The extension
    // test ignores letter case, so "x.KVNDD" gets nothing appended.
    struct SavedName
    {
        const char* typed;
        const char* written;
    };

    // As a native save dialog with the pattern "*.kvndd" names the file, letter case aside.
    const SavedName savedNames[] {
        { "probe one", "probe one.kvndd" }, { "notes.txt", "notes.txt.kvndd" }, { "almost.kvnd", "almost.kvnd.kvndd" },
        { "mine.kvndd", "mine.kvndd" },     { "x.KVNDD", "x.KVNDD" },           { "Mixed.KvNdD", "Mixed.KvNdD" },
    };
}

TEST_F (CustomPresets, SaveAppendsTheExtensionLoadListsUnlessTheNameEndsInIt)
{
    holdSlot (5, 1);
    setDistinctValues();
    userFolder().createDirectory();
    // This is the same wildcard the open dialog uses, so each saved file must pass it to be
    // listed.
    const juce::WildcardFileFilter loadList (NativePresetFileDialog::pattern(), {}, {});

    for (const auto& name : savedNames)
    {
        SCOPED_TRACE (name.typed);
        const auto typed = userFolder().getChildFile (name.typed);
        const auto written = userFolder().getChildFile (name.written);

        save (typed);

        EXPECT_FALSE (alert().shown);
        EXPECT_FALSE (saveDialog.isAsking());
        EXPECT_EQ (written.loadFileAsString(), currentPresetText());
        // When the extension was appended, nothing may be created under the name as typed.
        EXPECT_TRUE (typed == written || ! typed.exists()) << "a file under the name as typed";
        // Slot 5's line is index 4.
        EXPECT_EQ (linesOf (directionsText())[4], written.getFullPathName());
        EXPECT_EQ (recordValues (slotPreset (5)), currentValues());

        // LOAD's list of the folder shows it.
        const auto files = userFolder().findChildFiles (juce::File::findFiles, false);
        EXPECT_TRUE (std::any_of (files.begin(), files.end(),
                                  [&] (const juce::File& f) { return f == written && loadList.isFileSuitable (f); }));
    }
}

TEST_F (CustomPresets, ADirectionsFileOfFiveLinesIsRewrittenWithNine)
{
    // The file has five CRLF lines. The rewrite keeps the other four, ends every line with LF and
    // pads to nine lines.
    writeDirections ("one\r\ntwo\r\nthree\r\nfour\r\nfive\r\n");
    holdSlot (2, 1);
    const auto file = writeUserFile ("mine.kvndd", PresetFile::toText (fileValues (*processor)));

    load (file);

    // Slot 2's line, index 1, takes the path, and the last four lines are empty but still end in
    // newlines.
    EXPECT_EQ (directionsText(), "one\n" + file.getFullPathName() + "\nthree\nfour\nfive\n\n\n\n\n");
}

TEST_F (CustomPresets, WithoutADirectionsFileOnlyTheActiveLineIsFilled)
{
    // With no directions file, eight empty lines come before slot 9's line, the ninth.
    directions().deleteFile();
    holdSlot (9, 1);
    const auto file = writeUserFile ("mine.kvndd", PresetFile::toText (fileValues (*processor)));

    load (file);

    EXPECT_EQ (directionsText(), "\n\n\n\n\n\n\n\n" + file.getFullPathName() + "\n");
}

TEST_F (CustomPresets, SaveRefusesTheFactoryFilesWhichEveryStartRewrites)
{
    // The bytes of all nine factory files are kept, to show that no refusal writes to any of them.
    std::vector<std::string> factoryBytes;

    for (int slot = 1; slot <= 9; ++slot)
        factoryBytes.push_back (byteStringOf (factory (slot)));

    setDistinctValues();
    const auto before = snapshot (1);
    userFolder().createDirectory();
    const auto link = userFolder().getChildFile ("documents");
    // A symbolic link to the preset folder's parent reaches the factory files through another
    // path.
    ASSERT_TRUE (dir().getParentDirectory().createSymbolicLink (link, true));
    const auto linkedFolder = link.getChildFile ("KelvaneStudio_Brisvale");
    // The factory file must be visible through the link, otherwise the arrangement itself has
    // failed.
    ASSERT_TRUE (linkedFolder.getChildFile ("factory_presets_7.kvndd").existsAsFile());

    // The preset folder mounted a second time where this process may mount, else a hard link to a file.
    const BindMount secondMount (dir(), userFolder().getChildFile ("mounted"));
    const auto hardLink = userFolder().getChildFile ("hard-linked.kvndd");

    if (! secondMount.isMounted())
    {
        // ::link returns 0 on success. The hard link shares the factory file's contents, but its
        // path shows nothing of the preset folder.
        ASSERT_EQ (::link (factory (4).getFullPathName().toRawUTF8(), hardLink.getFullPathName().toRawUTF8()), 0);
    }

    // The preset folder's entries are counted, so a refusal that leaves any file behind is caught.
    const auto filesBefore = dir().findChildFiles (juce::File::findFilesAndDirectories, false).size();

    // Typed without the extension, a name is judged with the extension it gets.
    const std::pair<const char*, juce::File> spellings[] = {
        { "its own path", factory (2) },
        { "its name without the extension", dir().getChildFile ("factory_presets_3") },
        { "through a linked Documents folder", linkedFolder.getChildFile ("factory_presets_7.kvndd") },
        { "through a linked Documents folder, without the extension", linkedFolder.getChildFile ("factory_presets_8") },
        { secondMount.isMounted() ? "through a second mount of the preset folder, without the extension"
                                  : "through a hard link to the file, without the extension",
          secondMount.isMounted() ? userFolder().getChildFile ("mounted").getChildFile ("factory_presets_4")
                                  : userFolder().getChildFile ("hard-linked") },
    };

    for (const auto& [name, chosen] : spellings)
    {
        SCOPED_TRACE (name);
        save (chosen);
        expectAlert ("FACTORY PRESETS CANNOT BE OVERWRITTEN");
        expectUnchanged (before, 1);
        // The refusal comes before any overwrite question, even though each target exists.
        EXPECT_TRUE (saveDialog.overwriteQuestions.empty()) << "a refused name is not asked about";

        for (int slot = 1; slot <= 9; ++slot)
            EXPECT_EQ (byteStringOf (factory (slot)), factoryBytes[(size_t) slot - 1]) << "factory preset " << slot;

        EXPECT_EQ (dir().findChildFiles (juce::File::findFilesAndDirectories, false).size(), filesBefore) << "a file was added";
        // Clicking the alert hides it before the next spelling is tried.
        pointer->clickOn (alert());
    }
}

// Every name SAVE writes ends in ".kvndd", the directions file's in ".kvndir": it is reached only
// through a name of a preset file that leads to it.
TEST_F (CustomPresets, SaveRefusesTheDirectionsFileReachedUnderAPresetFileName)
{
    setDistinctValues();
    const auto before = snapshot (1);
    userFolder().createDirectory();
    const auto fileLink = userFolder().getChildFile ("directions.kvndd");
    // The directions file is reached under preset-file names through a symbolic link, a link in
    // capitals and a hard link.
    ASSERT_TRUE (directions().createSymbolicLink (fileLink, true));
    const auto capitalLink = userFolder().getChildFile ("DIRECTIONS.KVNDD");
    ASSERT_TRUE (directions().createSymbolicLink (capitalLink, true));
    const auto hardLink = userFolder().getChildFile ("hard-linked.kvndd");
    ASSERT_EQ (::link (directions().getFullPathName().toRawUTF8(), hardLink.getFullPathName().toRawUTF8()), 0);

    const auto filesBefore = dir().findChildFiles (juce::File::findFilesAndDirectories, false).size();

    const std::pair<const char*, juce::File> spellings[] = {
        { "a link to the file", fileLink },
        { "the link's name without the extension", userFolder().getChildFile ("directions") },
        { "a link named in capitals", capitalLink },
        { "a hard link to the file", hardLink },
    };

    for (const auto& [name, chosen] : spellings)
    {
        SCOPED_TRACE (name);
        save (chosen);
        expectAlert ("THE DIRECTIONS FILE CANNOT HOLD A PRESET");
        expectUnchanged (before, 1);
        // The link must survive, so a save may not replace it with a plain file.
        EXPECT_TRUE (fileLink.isSymbolicLink());
        // The bare name must get the extension and so lead to the link, leaving nothing under the
        // name as typed.
        EXPECT_FALSE (userFolder().getChildFile ("directions").exists());
        pointer->clickOn (alert());
    }

    EXPECT_EQ (dir().findChildFiles (juce::File::findFilesAndDirectories, false).size(), filesBefore)
        << "a temporary file was left behind";
}

// The directions file's own name, however spelt and whether or not the file is there, gets the
// extension: the preset is saved beside it, and the directions file stays one, its slot line
// naming the preset.
TEST_F (CustomPresets, TheDirectionsFilesOwnNameIsSavedBesideItWithTheExtension)
{
    setDistinctValues();
    userFolder().createDirectory();
    const auto link = userFolder().getChildFile ("documents");
    ASSERT_TRUE (dir().getParentDirectory().createSymbolicLink (link, true));

    // All four spellings lead to the same directions path, through ./, .. and a linked folder, and
    // each gets ".kvndd" appended.
    const std::pair<const char*, juce::File> spellings[] = {
        { "its own path", directions() },
        { "through \"./\"", juce::File (dir().getFullPathName() + "/./directions.kvndir") },
        { "through \"..\"", juce::File (dir().getFullPathName() + "/../KelvaneStudio_Brisvale/directions.kvndir") },
        { "through a linked Documents folder", link.getChildFile ("KelvaneStudio_Brisvale").getChildFile ("directions.kvndir") },
    };

    // In the second pass, the directions file is deleted before each save, and every save must
    // bring it back with nine lines.
    for (const auto missing : { false, true })
    {
        for (const auto& [name, chosen] : spellings)
        {
            SCOPED_TRACE (juce::String (name) + (missing ? ", the directions file missing" : ""));

            if (missing)
                directions().deleteFile();

            const auto written = juce::File (chosen.getFullPathName() + ".kvndd");
            save (chosen);

            EXPECT_FALSE (alert().shown);
            EXPECT_EQ (written.loadFileAsString(), currentPresetText());
            const auto lines = linesOf (directionsText());
            ASSERT_EQ (lines.size(), 9);
            EXPECT_EQ (lines[0], written.getFullPathName());
            EXPECT_EQ (recordValues (slotPreset (1)), currentValues());
            // The written preset is deleted, so the next spelling must write it afresh.
            EXPECT_TRUE (written.deleteFile());
        }
    }
}

TEST_F (CustomPresets, APathWithALineBreakIsRefused)
{
    setDistinctValues();
    const auto before = snapshot (1);
    userFolder().createDirectory();

    for (auto* name : { "two\nlines.kvndd", "carriage\rreturn.kvndd" })
    {
        // Line breaks are escaped in the trace so that the test output keeps one line per message.
        SCOPED_TRACE (juce::String (name).replace ("\n", "\\n").replace ("\r", "\\r"));
        const auto target = userFolder().getChildFile (name);

        save (target);
        expectAlert ("FILE PATH HOLDS A LINE BREAK");
        EXPECT_FALSE (target.exists());
        pointer->clickOn (alert());

        // A file that really has such a name cannot be loaded into a slot either.
        target.replaceWithText (PresetFile::toText (fileValues (*processor)), false, false, nullptr);
        load (target);
        expectAlert ("FILE PATH HOLDS A LINE BREAK");
        pointer->clickOn (alert());

        expectUnchanged (before, 1);
        // The directions file keeps nine lines, which a path holding a break would have split.
        EXPECT_EQ (linesOf (directionsText()).size(), 9);
    }
}

namespace
{
    // These are the ways the test answers the question asked when the appended extension meets an
    // existing file.
    enum class Reply
    {
        none, // no question is asked
        replace,
        keep,
        // The test says yes only after the editor has closed, so the answer must be dropped.
        replaceAfterTheEditorClosed
    };

    struct OverwriteCase
    {
        const char* name;
        const char* typed;
        const char* target;
        Reply reply;
        // Whether the save is expected to write the target.
        bool written;
    };

    // "mine.kvndd" holds "kept" before each.
    const OverwriteCase overwriteCases[] {
        { "the appended extension meets a file, replaced", "mine", "mine.kvndd", Reply::replace, true },
        { "the appended extension meets a file, kept", "mine", "mine.kvndd", Reply::keep, false },
        { "the editor closed before the answer", "mine", "mine.kvndd", Reply::replaceAfterTheEditorClosed, false },
        { "the name as typed, which the dialog asked about", "mine.kvndd", "mine.kvndd", Reply::none, true },
        { "the appended extension meets no file", "other", "other.kvndd", Reply::none, true },
    };
}

TEST_F (CustomPresets, AFileMetOnlyByTheAppendedExtensionIsReplacedOnlyIfTheUserSaysSo)
{
    holdSlot (6, 1);
    setDistinctValues();
    userFolder().createDirectory();

    for (const auto& c : overwriteCases)
    {
        SCOPED_TRACE (c.name);
        // Each case starts with mine.kvndd holding "kept" and with no other.kvndd, so the cases
        // stay independent.
        const auto existing = writeUserFile ("mine.kvndd", "kept");
        const auto target = userFolder().getChildFile (c.target);
        userFolder().getChildFile ("other.kvndd").deleteFile();
        const auto before = snapshot (6);
        // Questions from earlier cases are cleared so that the emptiness check below sees only
        // this case.
        saveDialog.overwriteQuestions.clear();

        save (userFolder().getChildFile (c.typed));

        if (c.reply == Reply::none)
        {
            // A typed name that already ends in the extension was asked about by the dialog, so
            // the panel asks nothing more.
            EXPECT_TRUE (saveDialog.overwriteQuestions.empty());
        }
        else
        {
            // Nothing is written while the question is open.
            ASSERT_TRUE (saveDialog.isAsking());
            EXPECT_EQ (saveDialog.overwriteQuestions, std::vector<juce::File> { existing });
            EXPECT_EQ (existing.loadFileAsString(), "kept");
            expectUnchanged (before, 6);

            if (c.reply == Reply::replaceAfterTheEditorClosed)
                closeEditor();

            // true replaces and false keeps. The closed-editor case answers true to show the late
            // answer is ignored.
            saveDialog.answerQuestion (c.reply != Reply::keep);

            if (c.reply == Reply::replaceAfterTheEditorClosed)
                openEditor();
        }

        EXPECT_FALSE (alert().shown);
        // Nothing may appear under the bare typed name in any case.
        EXPECT_FALSE (userFolder().getChildFile ("mine").exists());

        if (c.written)
        {
            EXPECT_EQ (target.loadFileAsString(), currentPresetText());
            // Slot 6's line is index 5.
            EXPECT_EQ (linesOf (directionsText())[5], target.getFullPathName());
            EXPECT_EQ (recordValues (slotPreset (6)), currentValues());
        }
        else
        {
            EXPECT_EQ (existing.loadFileAsString(), "kept");
            expectUnchanged (before, 6);
        }
    }
}

TEST_F (CustomPresets, AResultAfterTheEditorClosedDoesNothing)
{
    setDistinctValues();
    const auto before = snapshot (1);
    const auto file = writeUserFile ("mine.kvndd", PresetFile::toText (fileValues (*processor)));

    pressLoad();
    pressSave();
    // Both dialogs are still open when the editor closes, and their answers arrive afterwards.
    closeEditor();

    loadDialog.answer (file);
    saveDialog.answer (userFolder().getChildFile ("late.kvndd"));

    expectUnchanged (before, 1);
    // The late save must not have created its file.
    EXPECT_FALSE (userFolder().getChildFile ("late.kvndd").exists());
    openEditor();
}

TEST_F (CustomPresets, APressOnLoadReleasedElsewhereStillOpensTheDialog)
{
    pointer->pressOn (loadButton());
    // The release lands near the editor's bottom-left corner, off the button, yet the dialog still
    // opens.
    pointer->release ({ 2, editor->getHeight() - 2 });
    EXPECT_TRUE (loadDialog.isOpen());

    // For SAVE, the press lands on the button's label, which must not stop the button from acting.
    pointer->pressOn (saveButton().label);
    pointer->release ({ 2, 2 });
    EXPECT_TRUE (saveDialog.isOpen());
}

TEST_F (CustomPresets, TheAlertCoversEverythingAndAnyPressHidesIt)
{
    alert().showMessage (LoadAllertComponent::invalidFileMessage);
    ASSERT_TRUE (alert().isVisible());
    EXPECT_EQ (alert().getBounds(), editor->getLocalBounds());

    // Nothing under it can be reached: each press only hides it.
    for (auto* under : std::initializer_list<juce::Component*> { &slotButton (5), &saveButton(), editor->valueLabel.get() })
    {
        const auto position = pointer->centreOf (*under);
        // Hit-testing at each control's centre must find the alert, not the control beneath it.
        EXPECT_EQ (editor->getComponentAt (position), &alert());
        const auto values = switchValues();

        // A right-button press is used, so the check covers more than the left button.
        pointer->press (position, juce::ModifierKeys::rightButtonModifier);
        pointer->release (position);

        EXPECT_FALSE (alert().isVisible());
        // Unchanged switch values show that the press reached no slot button.
        EXPECT_EQ (switchValues(), values);
        EXPECT_FALSE (saveDialog.isOpen());
        // The alert is shown again before the next control is tried.
        alert().showMessage (LoadAllertComponent::invalidFileMessage);
    }

    // A change of size keeps it shown, at the new size.
    editor->setSize (1812, 802);
    EXPECT_TRUE (alert().isVisible());
    EXPECT_EQ (alert().getBounds(), juce::Rectangle<int> (0, 0, 1812, 802));
}

TEST_F (CustomPresets, PanelAndAlertFollowTheThreeSizes)
{
    struct Size
    {
        int width, height;
        juce::Rectangle<int> panel, caption, load, save;
        float captionFont, buttonFont;
    };

    // Each size gives the editor's width and height, the panel's bounds, the caption and button
    // bounds inside it, and the two font heights. 1812 by 802 is 1.5 times 1208 by 535.
    const Size sizes[] = {
        { 1208, 535, { 948, 10, 166, 42 }, { 0, 31, 166, 12 }, { 15, 0, 62, 29 }, { 88, 0, 62, 29 }, 12.6f, 14.5f },
        { 1812, 802, { 1422, 16, 250, 64 }, { 0, 48, 250, 19 }, { 21, 0, 94, 44 }, { 133, 0, 94, 44 }, 19.2f, 22.0f },
        { 845, 374, { 663, 7, 116, 29 }, { 0, 21, 116, 8 }, { 11, 0, 42, 20 }, { 61, 0, 42, 20 }, 8.7f, 10.0f },
    };

    for (const auto& size : sizes)
    {
        SCOPED_TRACE (size.width);
        editor->setSize (size.width, size.height);
        auto& panel = *editor->customPresetPanel;

        EXPECT_EQ (panel.getBounds(), size.panel);
        EXPECT_EQ (panel.captionLabel.getBounds(), size.caption);
        // The caption height is computed in floating point, so a small tolerance is allowed.
        EXPECT_NEAR (panel.captionLabel.getFont().getHeight(), size.captionFont, 1.0e-4f);
        EXPECT_EQ (loadButton().getBounds(), size.load);
        EXPECT_EQ (saveButton().getBounds(), size.save);
        // The LOAD label covers the whole button.
        EXPECT_EQ (loadButton().label.getBounds(), loadButton().getLocalBounds());
        EXPECT_FLOAT_EQ (saveButton().label.getFont().getHeight(), size.buttonFont);
        EXPECT_EQ (alert().getBounds(), editor->getLocalBounds());
    }

    editor->setSize (1208, 535);
    // The message label's placement and font are checked at the normal size only.
    EXPECT_EQ (alert().messageLabel.getBounds(), juce::Rectangle<int> (507, 146, 289, 241));
    EXPECT_FLOAT_EQ (alert().messageLabel.getFont().getHeight(), 26.75f);
    EXPECT_EQ (loadButton().label.getText(), "LOAD");
    EXPECT_EQ (saveButton().label.getText(), "SAVE");
    EXPECT_EQ (editor->customPresetPanel->captionLabel.getText(), "CUSTOM PRESETS");
}

namespace
{
    // Another process's start-up, as far as the lock goes: holds the preset folder's lock for
    // 300 ms on a thread of its own, from the moment the constructor returns.
    class LockHolder
    {
    public:
        explicit LockHolder (const juce::File& folder)
            : thread (
                [this, folder]
                {
                    // The lock is taken with a 1000 ms argument and held while the thread sleeps
                    // for 300 ms.
                    const PresetFolderLock lock (folder, 1000);
                    locked = true;
                    juce::Thread::sleep (300);
                    released = true;
                })
        {
            // The constructor spins until the thread holds the lock, so the caller's next step is
            // sure to find it held.
            while (! locked)
                juce::Thread::yield();
        }

        // Joining in the destructor keeps the thread from outliving the flags it writes.
        ~LockHolder() { thread.join(); }

        bool hasReleased() const { return released; }

    private:
        std::atomic<bool> locked { false }, released { false };
        std::thread thread;
    };
}

TEST_F (CustomPresets, TheDirectionsFileIsRewrittenUnderTheStartUpLock)
{
    const auto file = writeUserFile ("mine.kvndd", PresetFile::toText (fileValues (*processor)));
    bool rewrittenAfterRelease = false;

    {
        const LockHolder other (dir());
        // The load's rewrite of the directions file must wait for the other holder, so by the time
        // it returns the holder has released.
        load (file);
        rewrittenAfterRelease = other.hasReleased();
    }

    EXPECT_TRUE (rewrittenAfterRelease);
    EXPECT_EQ (linesOf (directionsText())[0], file.getFullPathName());

    // A processor starting up meanwhile waits for the same lock.
    std::atomic<bool> startedAfterRelease { false };

    {
        const LockHolder holder (dir());

        std::thread starter (
            [&]
            {
                // Constructing a processor takes the same lock, so the constructor returns only
                // after the holder's 300 ms.
                AmbrelAudioProcessor another;
                startedAfterRelease = holder.hasReleased();
            });

        starter.join();
    }

    EXPECT_TRUE (startedAfterRelease);
}

//==============================================================================
// A save whose files cannot be written.

namespace
{
    // The disk-full case saves the limit here so that its restore can put it back.
    rlimit savedFileSizeLimit {};

    struct UnwritableTarget
    {
        const char* name;
        std::function<juce::File()> arrange;
        std::function<void()> restore;
    };

    std::vector<UnwritableTarget> unwritableTargets()
    {
        return {
            { "its folder does not exist", [] { return userFolder().getChildFile ("missing/mine.kvndd"); }, [] {} },
            { "a folder stands at the path",
              []
              {
                  auto target = userFolder().getChildFile ("taken.kvndd");
                  target.createDirectory();
                  return target;
              },
              [] {} },
            { "the directions cannot be written",
              []
              {
                  // The directions file is replaced by a folder, so the preset itself could be
                  // written but the directions could not.
                  PresetFolder::directionsFile (PresetFolder::location()).deleteFile();
                  PresetFolder::directionsFile (PresetFolder::location()).createDirectory();
                  return userFolder().getChildFile ("mine.kvndd");
              },
              [] {} },
            { "the preset folder is gone",
              []
              {
                  // With the preset folder gone, neither the directions file nor its lock folder
                  // exists.
                  PresetFolder::location().deleteRecursively();
                  return userFolder().getChildFile ("mine.kvndd");
              },
              [] {} },
            { "the disk is full",
              []
              {
                  // Exceeding RLIMIT_FSIZE raises SIGXFSZ, which would end the process. With the
                  // signal ignored, the write fails with an error instead.
                  std::signal (SIGXFSZ, SIG_IGN);
                  getrlimit (RLIMIT_FSIZE, &savedFileSizeLimit);
                  rlimit small = savedFileSizeLimit;
                  // A 64-byte limit per file is too small for 41 numbers with their separators.
                  small.rlim_cur = 64;
                  setrlimit (RLIMIT_FSIZE, &small);
                  return userFolder().getChildFile ("mine.kvndd");
              },
              [] { setrlimit (RLIMIT_FSIZE, &savedFileSizeLimit); } },
        };
    }
}

class CustomSaveFailure : public CustomPresets,
                          public testing::WithParamInterface<int>
{};

TEST_P (CustomSaveFailure, IsReportedInTheAlertAndChangesNothing)
{
    // Each run takes its case by index from a freshly built vector, with its own arrange and
    // restore.
    const auto c = unwritableTargets()[(size_t) GetParam()];
    SCOPED_TRACE (c.name);

    userFolder().createDirectory();
    const auto existing = userFolder().getChildFile ("mine.kvndd");
    existing.replaceWithText ("kept", false, false, nullptr);

    setDistinctValues();
    // The failure is arranged before the snapshot, so the snapshot already shows states such as
    // the directions file turned into a folder.
    const auto target = c.arrange();
    const auto before = snapshot (1);

    save (target);
    // The file size limit is put back before the checks read or count any files.
    c.restore();

    expectAlert ("PRESET COULD NOT BE SAVED");
    expectUnchanged (before, 1);
    EXPECT_EQ (existing.loadFileAsString(), "kept");
    // No new file may stand at the target. Only the existing "kept" file may be there.
    EXPECT_FALSE (target.existsAsFile() && target != existing);
    // Exactly one file, the "kept" one, may remain in the user folder.
    EXPECT_EQ (userFolder().findChildFiles (juce::File::findFiles, false).size(), 1) << "a temporary file was left behind";
}

// The five cases of unwritableTargets run as indices 0 to 4.
INSTANTIATE_TEST_SUITE_P (Faults, CustomSaveFailure, testing::Range (0, 5));

//==============================================================================
// A save whose preset file is written but whose directions file cannot then be replaced.

namespace
{
    struct DirectionsStuck
    {
        const char* name;
        bool lineNamesTheFileAlready;
        const char* alertText; // nullptr: the save succeeds
    };

    const DirectionsStuck directionsStuckCases[] = {
        { "the slot's line names another file", false, "PRESET SLOT COULD NOT BE UPDATED" },
        // The next start-up loads the file either way, so the slot takes the settings.
        { "the slot's line names the file already", true, nullptr },
    };
}

TEST_F (CustomPresets, APresetWrittenWhileTheDirectionsStayAsTheyWereIsReportedAsSuch)
{
    holdSlot (4, 1);
    userFolder().createDirectory();
    const auto target = userFolder().getChildFile ("mine.kvndd");

    for (const auto& c : directionsStuckCases)
    {
        SCOPED_TRACE (c.name);
        target.deleteFile();
        std::array<float, 41> zeros {};
        setCurrentValues (zeros);

        if (c.lineNamesTheFileAlready)
        {
            // In the second case, a first save makes slot 4's line, index 3, already name the
            // target.
            save (target);
            ASSERT_EQ (linesOf (directionsText())[3], target.getFullPathName());
        }

        setDistinctValues();
        const auto before = snapshot (4);

        {
            // The directions file is held only for the duration of the save inside this scope.
            const ImmutableFile held (directions());

            if (! held.isHeld())
                GTEST_SKIP() << "this file system cannot hold a file against root";

            save (target);
        }

        EXPECT_EQ (target.loadFileAsString(), currentPresetText()) << "the chosen file has changed all the same";
        EXPECT_EQ (byteStringOf (directions()), before.directions);
        // The ".*" pattern matches only names that begin with a dot, so the factory and directions
        // files are not counted and any left-over hidden file is.
        EXPECT_EQ (dir().findChildFiles (juce::File::findFiles, true, ".*").size(), 0) << "a temporary file was left";

        if (c.alertText != nullptr)
        {
            expectAlert (c.alertText);
            // With the directions unchanged, the slot keeps its old record, which matches what the
            // next start-up loads.
            EXPECT_EQ (recordValues (slotPreset (4)), before.record) << "the slot keeps what the next start loads";
            pointer->clickOn (alert());
        }
        else
        {
            EXPECT_FALSE (alert().shown);
            EXPECT_EQ (recordValues (slotPreset (4)), currentValues());
        }

        // The panel's current index counts from the other end, so slot 4 of 9 is index 5.
        EXPECT_EQ (presetPanel().currentIndex, 9 - 4);

        // The slot recalls now what the next start-up loads for it.
        const AmbrelAudioProcessor next;
        EXPECT_EQ (recordValues (*next.loadedPresets->at (3)), recordValues (slotPreset (4)));
    }
}

TEST_F (CustomPresets, PaintsBracketsBesideTheCaptionAndTheAlertOverEverything)
{
    auto& panel = *editor->customPresetPanel;
    const auto image = panel.createComponentSnapshot (panel.getLocalBounds());

    // Left bracket: up the left edge at 0.02 W, from 0.72 H to 0.9 H, then right to 0.15 W.
    EXPECT_GT (image.getPixelAt (3, 34).getAlpha(), 0) << "left upright";
    // The caption panel is 166 by 42, so the foot's end at 0.15 W is about x 25 and the bracket's
    // lower end at 0.9 H is about y 38.
    EXPECT_GT (image.getPixelAt (15, 37).getAlpha(), 0) << "left foot";
    EXPECT_EQ (image.getPixelAt (3, 20).getAlpha(), 0) << "above the bracket";
    // This mirrors the left bracket at about 0.98 W, x 162.
    EXPECT_GT (image.getPixelAt (162, 34).getAlpha(), 0) << "right upright";

    alert().showMessage (LoadAllertComponent::invalidFileMessage);
    const auto shot = alert().createComponentSnapshot (alert().getLocalBounds());
    const auto overlay = shot.getPixelAt (5, 5);
    // Half-transparent grey (0x809d9d9d), as exactly as a premultiplied image keeps it.
    EXPECT_EQ (overlay.getAlpha(), 0x80);
    EXPECT_NEAR (overlay.getRed(), 0x9d, 3);
    EXPECT_EQ (overlay.getRed(), overlay.getBlue());
    // The point (604, 200) lies near the middle of the 1208 by 535 editor, where the message panel
    // covers the grey.
    EXPECT_NE (shot.getPixelAt (604, 200).getARGB(), overlay.getARGB()) << "the message panel in the middle";
}
