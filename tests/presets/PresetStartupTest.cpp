/*
 * Tests what constructing a processor does with the preset folder. It creates the folder, nine
 * factory preset files and a directions file with one path per slot, then loads the nine slots
 * from the files the directions name. Each test lays out the folder, or a file or folder in an
 * awkward place, before it constructs a processor. It then checks the directions text, the factory
 * file bytes and the values each slot holds. A slot whose line is empty, points nowhere or names a
 * malformed file falls back to its factory preset, and that line is rewritten to the factory path.
 * A directions file of other than nine lines is regenerated whole.
 */
#include "PresetTestSupport.h"
#include "support/ProcessorTestSupport.h"

#include "presets/FactoryPresetTable.h"
#include "presets/PresetParameter.h"
#include "presets/PresetValueOrder.h"

#include <cmath>

namespace
{
    // Gives the 41 values of the slot's built-in factory preset in preset value order, made
    // without touching the disk, as the reference for what a slot should hold.
    std::array<float, 41> factoryValues (int slot)
    {
        return PresetValueOrder::valuesOf (FactoryPresetTable::make (slot));
    }

    // slot runs from 1 to 9 and is mapped to index slot − 1 of the loaded records.
    std::array<float, 41> slotValues (const AmbrelAudioProcessor& processor, int slot)
    {
        return PresetValueOrder::valuesOf (*processor.loadedPresets->at ((size_t) slot - 1));
    }

    // Joins the lines with ending after each one, including the last. For example, {"a", "b"} with
    // "\r\n" gives "a\r\nb\r\n".
    juce::String linesOf (std::vector<juce::String> lines, const char* ending = "\n")
    {
        juce::String text;

        for (auto& line : lines)
            text << line << ending;

        return text;
    }
}

class PresetStartup : public PresetFolderTest
{
protected:
    // Gives the full paths of the nine factory files in slot order, which are the lines a freshly
    // generated directions file holds.
    static std::vector<juce::String> factoryLines()
    {
        std::vector<juce::String> lines;

        for (int slot = 1; slot <= 9; ++slot)
            lines.push_back (factory (slot).getFullPathName());

        return lines;
    }

    // Creates the folder if needed and writes a custom preset whose first value is base, so a slot
    // read from it shows base at position 0.
    static juce::File customFile (const juce::String& name, float base)
    {
        dir().createDirectory();
        auto file = dir().getChildFile (name);
        file.replaceWithText (customPresetText (base), false, false, nullptr);
        return file;
    }

    // ASSERT_EQ returns only from this helper. A wrong count skips the slot loop but not the rest
    // of the calling test.
    static void expectAllFactory (const AmbrelAudioProcessor& processor)
    {
        ASSERT_EQ (processor.loadedPresets->size(), (size_t) 9);

        for (int slot = 1; slot <= 9; ++slot)
            EXPECT_EQ (slotValues (processor, slot), factoryValues (slot)) << "slot " << slot;
    }
};

TEST_F (PresetStartup, FirstInstanceCreatesTheFolderTheFilesAndTheDirections)
{
    AmbrelAudioProcessor processor;

    EXPECT_TRUE (dir().isDirectory());
    EXPECT_EQ (directionsText(), factoryDirections());
    // The file holds exactly the directions bytes, with nothing left over.
    EXPECT_EQ (directions().getSize(), (juce::int64) factoryDirections().getNumBytesAsUTF8());
    // The paths are absolute and each line ends with a bare LF.
    EXPECT_TRUE (directionsText().startsWith (dir().getFullPathName() + "/factory_presets_1.kvndd\n"));

    for (int slot = 1; slot <= 9; ++slot)
        EXPECT_EQ (bytesOf (factory (slot)), bytesOf (golden ("factory_presets_" + juce::String (slot) + ".kvndd")));

    expectAllFactory (processor);
}

TEST_F (PresetStartup, MissingDirectionsAreWrittenAndFactoryFilesRewritten)
{
    dir().createDirectory();
    // Longer than the factory text, so that only a truncating rewrite restores it.
    factory (5).replaceWithText ("edited by the user" + juce::String::repeatedString (" ", 5000), false, false, nullptr);

    AmbrelAudioProcessor processor;

    EXPECT_EQ (directionsText(), factoryDirections());
    // With no directions file, the start-up rewrites factory file 5 in full, so the user's longer
    // text is gone.
    EXPECT_EQ (bytesOf (factory (5)), bytesOf (golden ("factory_presets_5.kvndd")));
    expectAllFactory (processor);
}

TEST_F (PresetStartup, TwoConstructionsLeaveTheFactoryFilesTheSame)
{
    {
        AmbrelAudioProcessor first;
    }

    std::vector<juce::MemoryBlock> before;

    for (int slot = 1; slot <= 9; ++slot)
        before.push_back (bytesOf (factory (slot)));

    // Factory file 2 is broken after the first start-up. The second start-up, with directions in
    // place, must leave every factory file as the first one wrote it.
    factory (2).replaceWithText ("[1]", false, false, nullptr);
    AmbrelAudioProcessor second;

    for (int slot = 1; slot <= 9; ++slot)
        EXPECT_EQ (bytesOf (factory (slot)), before[(size_t) slot - 1]);
}

TEST_F (PresetStartup, DirectionsWithOtherThanNineLinesAreRegenerated)
{
    const auto custom = customFile ("mine.kvndd", 0.3f).getFullPathName();
    auto nine = factoryLines();
    // Slot 3 names a user file, so a regenerated directions file can be told apart from one that
    // was kept.
    nine[2] = custom;

    auto eight = nine;
    eight.pop_back();
    auto ten = nine;
    ten.push_back (custom);

    // A trailing empty line counts as a tenth line. An empty file, or a single line with no
    // ending, also misses the count of nine.
    const std::pair<const char*, juce::String> cases[] = {
        { "eight lines", linesOf (eight) },
        { "ten lines", linesOf (ten) },
        { "nine lines and an empty tenth", linesOf (nine) + "\n" },
        { "empty file", "" },
        { "no line ends at all but one line", custom },
    };

    for (const auto& [name, text] : cases)
    {
        SCOPED_TRACE (name);
        // Each case starts from an empty folder, so the directions regenerated for the previous
        // case don't carry over.
        removeFolder();
        customFile ("mine.kvndd", 0.3f);
        writeDirections (text);

        AmbrelAudioProcessor processor;
        EXPECT_EQ (directionsText(), factoryDirections());
        // The custom file is still on disk, but the regenerated directions no longer name it, so
        // slot 3 holds its factory preset.
        expectAllFactory (processor);
    }
}

TEST_F (PresetStartup, UnreadableDirectionsAreRegeneratedWithoutHanging)
{
    // A folder where the directions file should be: it exists but yields no lines.
    dir().createDirectory();
    directions().createDirectory();

    AmbrelAudioProcessor processor;
    // The folder standing in for the directions file is left in place. The start-up neither stalls
    // on it nor replaces it, and every slot falls back to its factory preset.
    EXPECT_TRUE (directions().isDirectory());
    expectAllFactory (processor);
}

TEST_F (PresetStartup, NineGoodLinesAreUsedWhateverTheirLineEnds)
{
    const auto custom = customFile ("mine.kvndd", 0.3f).getFullPathName();
    auto lines = factoryLines();
    lines[2] = custom;
    lines[7] = factory (1).getFullPathName(); // another slot's factory file is a good file too

    // LF, CR LF and a bare CR all split lines, and a last line with no ending still counts, so all
    // four texts give nine good lines.
    const std::pair<const char*, juce::String> cases[] = {
        { "LF", linesOf (lines) },
        { "CR LF", linesOf (lines, "\r\n") },
        { "CR", linesOf (lines, "\r") },
        { "no LF after the last line", linesOf (lines).trimCharactersAtEnd ("\n") },
    };

    for (const auto& [name, text] : cases)
    {
        SCOPED_TRACE (name);
        writeDirections (text);

        AmbrelAudioProcessor processor;
        EXPECT_EQ (directionsText(), text); // untouched
        EXPECT_EQ (slotValues (processor, 3)[0], 0.3f);
        // Slot 8 loads factory file 1, so a slot takes whatever file its line names, not its own
        // factory values.
        EXPECT_EQ (slotValues (processor, 8), factoryValues (1));
        EXPECT_EQ (slotValues (processor, 1), factoryValues (1));
        EXPECT_EQ (slotValues (processor, 9), factoryValues (9));
    }
}

TEST_F (PresetStartup, ARepairedSlotRewritesTheDirectionsWithLineFeeds)
{
    auto lines = factoryLines();
    lines[3] = dir().getChildFile ("deleted.kvndd").getFullPathName();
    lines[4] = customFile ("kept.kvndd", 0.2f).getFullPathName();
    // The lines come in with CR LF, but the repaired directions are written with LF only, and
    // every good line is kept, the custom one included.
    writeDirections (linesOf (lines, "\r\n"));

    AmbrelAudioProcessor processor;

    auto expected = lines;
    expected[3] = factory (4).getFullPathName();
    EXPECT_EQ (directionsText(), linesOf (expected));
    EXPECT_EQ (slotValues (processor, 4), factoryValues (4));
    EXPECT_EQ (slotValues (processor, 5)[0], 0.2f);
    // The missing file is not created. The slot's line is pointed at factory file 4 instead.
    EXPECT_FALSE (dir().getChildFile ("deleted.kvndd").exists());
    // directionLines holds the repaired lines the processor went by, the same nine paths as the
    // file.
    EXPECT_EQ (processor.directionLines, expected);
}

TEST_F (PresetStartup, MalformedSlotFilesFallBackToTheirFactoryPreset)
{
    // Every content here must be refused. The cases cover the wrong count, non-number elements, a
    // non-JSON, empty or cut-off text, texts that parse refuses, a value a float cannot hold, and
    // bytes that are not valid UTF-8.
    const std::pair<const char*, juce::String> cases[] = {
        { "JSON object", "{\"a\": 1}" },
        { "40 numbers", "[" + juce::String::repeatedString ("0.5, ", 39) + "0.5]" },
        { "42 numbers", "[" + juce::String::repeatedString ("0.5, ", 41) + "0.5]" },
        { "string element", "[\"1\", " + juce::String::repeatedString ("0.5, ", 39) + "0.5]" },
        { "boolean element", "[true, " + juce::String::repeatedString ("0.5, ", 39) + "0.5]" },
        { "null element", "[null, " + juce::String::repeatedString ("0.5, ", 39) + "0.5]" },
        { "not JSON", "forty-one numbers" },
        { "empty file", "" },
        { "torn file", customPresetText (0.1f).substring (0, 200) },
        { "lone minus at the end", "[0.5, -" },
        { "deep nesting", juce::String::repeatedString ("[", 200000) },
        { "number beyond a float", "[1e39, " + juce::String::repeatedString ("0.5, ", 39) + "0.5]" },
        { "binary junk", juce::String::fromUTF8 ("\xff\xfe\x00\x01garbage", 11) },
    };

    for (const auto& [name, content] : cases)
    {
        SCOPED_TRACE (name);
        removeFolder();

        auto lines = factoryLines();
        // customFile only creates the folder and the file. Its text is then replaced by the case's
        // content.
        const auto bad = customFile ("bad.kvndd", 0.0f);
        bad.replaceWithText (content, false, false, nullptr);
        const auto badBytes = byteStringOf (bad);
        lines[5] = bad.getFullPathName();
        // A good custom slot right after the bad one shows that the bad line leaves its neighbour
        // alone.
        lines[6] = customFile ("good.kvndd", 0.2f).getFullPathName();
        writeDirections (linesOf (lines));

        AmbrelAudioProcessor processor;

        EXPECT_EQ (slotValues (processor, 6), factoryValues (6));
        EXPECT_EQ (slotValues (processor, 7)[0], 0.2f);
        // The malformed file is left untouched, and only its directions line is redirected.
        EXPECT_EQ (byteStringOf (bad), badBytes);

        auto expected = lines;
        expected[5] = factory (6).getFullPathName();
        EXPECT_EQ (directionsText(), linesOf (expected));
    }
}

TEST_F (PresetStartup, EmptyRelativeAndFolderLinesAreRepaired)
{
    dir().createDirectory();
    const auto folder = dir().getChildFile ("a folder");
    folder.createDirectory();

    auto lines = factoryLines();
    // An empty line, a bare file name and a folder each count as bad lines. All three are repaired
    // to factory paths, which here restores the full factory directions.
    lines[1] = "";
    lines[2] = "factory_presets_3.kvndd";
    lines[6] = folder.getFullPathName();
    writeDirections (linesOf (lines));

    AmbrelAudioProcessor processor;

    EXPECT_EQ (directionsText(), factoryDirections());
    expectAllFactory (processor);
}

TEST_F (PresetStartup, TwoBadLinesAreBothReplaced)
{
    auto lines = factoryLines();
    lines[2] = "/nowhere/one.kvndd";
    lines[6] = "/nowhere/two.kvndd";
    // Slot 9 keeps its custom file, while each of the two bad lines is replaced by its own slot's
    // factory path.
    lines[8] = customFile ("ninth.kvndd", 0.4f).getFullPathName();
    writeDirections (linesOf (lines));

    AmbrelAudioProcessor processor;

    auto expected = lines;
    expected[2] = factory (3).getFullPathName();
    expected[6] = factory (7).getFullPathName();
    EXPECT_EQ (directionsText(), linesOf (expected));
    EXPECT_EQ (slotValues (processor, 9)[0], 0.4f);
}

TEST_F (PresetStartup, ValuesOutsideTheRangeAreAcceptedUnclamped)
{
    auto lines = factoryLines();
    const auto file = customFile ("wide.kvndd", 0.0f);
    // Forty values of 2.5 and a final -1 pass the count and are all finite, and no range check
    // applies.
    file.replaceWithText ("[" + juce::String::repeatedString ("2.5, ", 40) + "-1]", false, false, nullptr);
    lines[0] = file.getFullPathName();
    writeDirections (linesOf (lines));

    AmbrelAudioProcessor processor;

    EXPECT_EQ (slotValues (processor, 1)[0], 2.5f);
    EXPECT_EQ (slotValues (processor, 1)[39], 2.5f);
    // Every line is good, so the directions stay exactly as written.
    EXPECT_EQ (directionsText(), linesOf (lines));

    // Slot 1 was applied at start-up; the parameters clamp for themselves.
    EXPECT_EQ (processor.upperTimeParam->get(), 5000.0f);
    // Main mix reads position 39, which holds 2.5, and it must still hold a number.
    EXPECT_FALSE (std::isnan (processor.mainMixParam->get()));
}

TEST_F (PresetStartup, AFactoryFileThatCannotBeWrittenFallsBackToTheRecord)
{
    // A folder standing where factory file 3 should be: it can be neither written nor read.
    dir().createDirectory();
    factory (3).createDirectory();

    AmbrelAudioProcessor processor;

    // The folder is neither replaced nor deleted. Slot 3 still holds its factory values from the
    // built-in record.
    EXPECT_TRUE (factory (3).isDirectory());
    expectAllFactory (processor);
}

TEST_F (PresetStartup, APlainFileInPlaceOfTheFolderLeavesNineFactorySlots)
{
    // The Documents folder may not exist yet in a fresh home: the file needs it.
    dir().getParentDirectory().createDirectory();
    dir().replaceWithText ("not a folder", false, false, nullptr);

    AmbrelAudioProcessor processor;

    // The stray file is left as it was. With no folder at all, every slot holds its built-in
    // factory preset.
    EXPECT_EQ (dir().loadFileAsString(), "not a folder");
    expectAllFactory (processor);
}

TEST_F (PresetStartup, SlotOneIsAppliedAtStartUp)
{
    AmbrelAudioProcessor processor;

    const auto parameters = PresetValueOrder::parametersOf (processor);
    const auto expected = factoryValues (1);

    for (size_t i = 0; i < parameters.size(); ++i)
    {
        // What the parameter keeps of the value: its plain value snapped to its step.
        auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameters[i]);
        // The test converts through each parameter's range, so every parameter in preset order
        // must be a ranged one.
        ASSERT_NE (ranged, nullptr);
        EXPECT_FLOAT_EQ (parameters[i]->getValue(), ranged->convertTo0to1 (ranged->convertFrom0to1 (expected[i])))
            << "position " << i;
    }
}

// Each host parameter reports as its default the value it starts with, slot 1's as recalled, so
// a host's copy (which starts at the defaults) holds what the plug-in runs; a user's own file in
// slot 1 is what starts. The default stays that of the start: later recalls and restores leave it.
TEST_F (PresetStartup, EachHostParameterReportsItsStartUpValueAsItsDefault)
{
    // Collects the start-up values of both passes, so the last check can show that a custom slot 1
    // changes them.
    std::vector<std::vector<float>> defaults;

    for (const bool customSlotOne : { false, true })
    {
        SCOPED_TRACE (customSlotOne ? "a file of the user's in slot 1" : "factory slot 1");

        if (customSlotOne)
        {
            auto lines = factoryLines();
            lines[0] = customFile ("first.kvndd", 0.3f).getFullPathName();
            writeDirections (linesOf (lines));
        }

        AmbrelAudioProcessor processor;
        const auto& parameters = processor.getParameters();
        // Expects 50 host parameters. startUp holds each one's normalised value just after
        // construction.
        ASSERT_EQ (parameters.size(), 50);

        std::vector<float> startUp;

        for (auto* parameter : parameters)
            startUp.push_back (parameter->getValue());

        for (int index = 0; index < parameters.size(); ++index)
            EXPECT_EQ (parameters[index]->getDefaultValue(), startUp[(size_t) index]) << "index " << index;

        juce::MemoryBlock slotThree;
        // Turning parameter 43 on and then saving and restoring the state counts as a restore
        // after start-up, and the defaults must still equal startUp afterwards.
        ProcessorTestSupport::setSwitch (parameters[43], true);
        processor.getStateInformation (slotThree);
        processor.setStateInformation (slotThree.getData(), (int) slotThree.getSize());

        for (int index = 0; index < parameters.size(); ++index)
            EXPECT_EQ (parameters[index]->getDefaultValue(), startUp[(size_t) index]) << "index " << index;

        defaults.push_back (startUp);
    }

    // Different slot 1 files give different defaults, so the defaults follow the start-up values
    // and are not fixed constants.
    EXPECT_NE (defaults[0], defaults[1]);
}
