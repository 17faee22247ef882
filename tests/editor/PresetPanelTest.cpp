/*
 * Tests the nine-slot quick preset panel, whose button, on release, either recalls its slot,
 * undoes back to the slot active before, or saves the current settings, depending on the timer
 * ticks it was held. Each test drives the button's timer by hand and then checks the readout text,
 * the switch parameters, what the host was told, the quick save files and directions file on disk,
 * and LED brightness read from a snapshot. Parameterised suites sit on both sides of each tick
 * boundary and force write failures: a missing folder, a folder in the way, a file size limit, a
 * read-only folder, and a directions file that cannot be replaced. The tests expect each failure
 * to be reported and the previous state kept. The rest checks layout at three window sizes and
 * that the readout texts fit.
 */
#include "PresetEditorFixture.h"

#include "presets/PresetFile.h"
#include "support/AllocationCounter.h"
#include "support/HostCopy.h"
#include "support/MessageLoop.h"
#include "support/ImmutableFile.h"

#include <csignal>
#include <functional>
#include <numeric>
#include <thread>

#include <sys/resource.h>
#include <unistd.h>

namespace
{
    juce::File quickSaveFile (int switchIndex)
    {
        // The name uses the switch index, not the slot: slot 3 has index 9 - 3 = 6 and writes
        // custom_quick_preset_6.kvndd.
        return PresetFolder::location().getChildFile ("custom_quick_preset_" + juce::String (switchIndex) + ".kvndd");
    }

    // The bytes the factory writer gives for these values.
    juce::MemoryBlock factoryWriterBytes (const juce::Array<juce::var>& values)
    {
        // Writes through PresetFile::write, so comparisons cover the exact bytes; the temporary
        // file is deleted when it goes out of scope.
        juce::TemporaryFile temporary;
        PresetFile::write (temporary.getFile(), values);
        juce::MemoryBlock block;
        temporary.getFile().loadFileAsData (block);
        return block;
    }

    // The brightness of the middle of each slot's LED as the panel paints it.
    std::array<float, 9> ledBrightness (PresetPanelComponent& panel)
    {
        // The snapshot is in panel coordinates, matching the buttons' bounds, since the buttons
        // are the panel's children.
        const auto image = panel.createComponentSnapshot (panel.getLocalBounds());
        std::array<float, 9> brightness {};

        for (int slot = 1; slot <= 9; ++slot)
        {
            const auto centre = panel.presetComponents->at ((size_t) (9 - slot))->getBounds().getCentre();
            brightness[(size_t) slot - 1] = image.getPixelAt (centre.x, centre.y).getBrightness();
        }

        return brightness;
    }
}

class QuickPresetPanel : public EditorTest
{
protected:
    // Gives a slot a preset unlike the current settings and every other slot.
    void giveSlotItsOwnValues (int slot)
    {
        // Switch fields are flipped and every other field becomes 0.05 * slot + 0.01, e.g. 0.16
        // for slot 3, so no two slots share a value.
        auto& record = slotPreset (slot);
        PresetValueOrder::forEachField (record,
                                        [slot] (auto& field)
                                        {
                                            using Field = std::decay_t<decltype (field)>;

                                            if constexpr (std::is_same_v<Field, bool>)
                                                field = ! field;
                                            else
                                                field = 0.05f * (float) slot + 0.01f;
                                        });
    }

    // The directions text before the hold, kept for the release test's comparisons.
    juce::String directionsBefore;
};

TEST_F (QuickPresetPanel, BlinksOnTheScheduleAndSaysWhenItWillSave)
{
    auto& button = slotButton (4);
    pointer->pressOn (button);
    EXPECT_EQ (switchValues(), onlySlot (4));
    // The timer starts with the press, at 30 ms.
    EXPECT_EQ (button.getTimerInterval(), 30);

    // Tick: lit after it?  Readout after it.
    struct Tick
    {
        int from;
        bool lit;
        const char* text;
    };
    // Each entry holds from its tick until the next one starts. Tick 20 falls under 17, so the LED
    // is dark and the readout says saving. From 43 on, through tick 60, it stays lit with "PRESET
    // SAVED: 4".
    const Tick schedule[] = {
        { 1, true, "ACTIVE PRESET: 1" },   { 5, false, "ACTIVE PRESET: 1" },  { 12, true, "PRESET SAVING: 4" },
        { 17, false, "PRESET SAVING: 4" }, { 24, true, "PRESET SAVING: 4" },  { 29, false, "PRESET SAVING: 4" },
        { 36, true, "PRESET SAVING: 4" },  { 38, false, "PRESET SAVING: 4" }, { 39, true, "PRESET SAVING: 4" },
        { 41, false, "PRESET SAVING: 4" }, { 42, true, "PRESET SAVING: 4" },  { 43, true, "PRESET SAVED: 4" },
    };

    for (int tick = 1; tick <= 60; ++tick)
    {
        button.timerCallback();

        // The entries are in ascending order, so the last one already started is the one in force.
        const auto* expected = &schedule[0];

        for (const auto& entry : schedule)
            if (entry.from <= tick)
                expected = &entry;

        EXPECT_EQ (button.isLit(), expected->lit) << "tick " << tick;
        EXPECT_EQ (readout(), expected->text) << "tick " << tick;
        // isSaved turns true exactly when the readout turns to saved.
        EXPECT_EQ (button.isSaved, tick >= 43) << "tick " << tick;

        // Only this slot's LED ever lights while it is held.
        for (int other = 1; other <= 9; ++other)
        {
            if (other != 4)
            {
                EXPECT_FALSE (slotButton (other).isLit()) << "slot " << other << " at tick " << tick;
            }
        }
    }

    pointer->releaseOn (button);
    // Releasing stops the blink timer.
    EXPECT_FALSE (button.isTimerRunning());
}

enum class Outcome
{
    click,
    undo,
    save
};

struct ReleaseCase
{
    int ticks;
    Outcome outcome;
};

class QuickPresetRelease : public QuickPresetPanel,
                           public testing::WithParamInterface<ReleaseCase>
{};

TEST_P (QuickPresetRelease, IsAClickAnUndoOrASaveByTheTicksHeld)
{
    // Slot 3 has switch index 6, which is also what currentIndex reports for it.
    const auto [ticks, outcome] = GetParam();
    const int slot = 3;

    giveSlotItsOwnValues (slot);
    setDistinctValues();
    const auto valuesBefore = currentValues();
    const auto recordBefore = recordValues (slotPreset (slot));
    directionsBefore = directionsText();

    // Created after the arranging, so only the hold itself is recorded.
    HostRecorder host (*processor);
    holdSlot (slot, ticks);

    const auto switchIndex = 9 - slot;
    const auto slotSwitchIndex = slotSwitch (slot).getParameterIndex();

    // The press itself is an empty gesture on the slot switch.
    ASSERT_GE (host.events.size(), (size_t) 2);
    // The press is a begin on the slot switch at once followed by its end, and no other gesture
    // follows.
    EXPECT_EQ (host.events[0].kind, HostRecorder::Event::Kind::begin);
    EXPECT_EQ (host.events[0].index, slotSwitchIndex);
    EXPECT_EQ (host.events[1].kind, HostRecorder::Event::Kind::end);
    EXPECT_EQ (host.count (HostRecorder::Event::Kind::begin), (size_t) 1);
    EXPECT_EQ (host.count (HostRecorder::Event::Kind::end), (size_t) 1);

    switch (outcome)
    {
        case Outcome::click:
        {
            EXPECT_EQ (presetPanel().currentIndex, switchIndex);
            EXPECT_EQ (switchValues(), onlySlot (slot));
            EXPECT_EQ (readout(), "ACTIVE PRESET: 3");
            EXPECT_EQ (currentValues(), heldAfterSetting (recordValues (slotPreset (slot))));

            // The values the slot changes are told, then the slot switch once, on; the processor
            // applies the slot a second time, which changes and tells nothing.
            const auto indices = host.valueIndices();
            const auto recalled = heldAfterSetting (recordValues (slotPreset (slot)));
            // Counts the positions where the recalled values differ from those before: plus sums
            // the results of not_equal_to, so 35 differing of 41 gives 35.
            const auto changed = (size_t) std::inner_product (recalled.begin(), recalled.end(), valuesBefore.begin(), 0,
                                                              std::plus<>(), std::not_equal_to<>());
            EXPECT_GT (changed, (size_t) 30);
            EXPECT_EQ (std::count (indices.begin(), indices.end(), slotSwitchIndex), 1);
            // One value event per changed parameter and one for the switch, with nothing from the
            // repeated application.
            EXPECT_EQ (indices.size(), changed + 1);
            EXPECT_EQ (indices.back(), slotSwitchIndex);
            EXPECT_FALSE (quickSaveFile (switchIndex).exists());
            break;
        }

        case Outcome::undo:
            // Index 8 is slot 1, the slot active before the press.
            EXPECT_EQ (presetPanel().currentIndex, 8);
            EXPECT_EQ (switchValues(), onlySlot (1));
            EXPECT_EQ (readout(), "ACTIVE PRESET: 1");
            EXPECT_EQ (currentValues(), valuesBefore);
            // Just the press's begin and end.
            EXPECT_EQ (host.events.size(), (size_t) 2);
            EXPECT_FALSE (quickSaveFile (switchIndex).exists());
            EXPECT_EQ (recordValues (slotPreset (slot)), recordBefore);
            EXPECT_EQ (directionsText(), directionsBefore);
            break;

        case Outcome::save:
        {
            EXPECT_EQ (presetPanel().currentIndex, switchIndex);
            EXPECT_EQ (switchValues(), onlySlot (slot));
            EXPECT_EQ (readout(), "ACTIVE PRESET: 3");
            EXPECT_EQ (currentValues(), valuesBefore);
            EXPECT_EQ (host.events.size(), (size_t) 2) << "a save tells the host nothing";

            const auto file = quickSaveFile (switchIndex);
            ASSERT_TRUE (file.existsAsFile());
            const auto values = PresetFile::toArray (valuesBefore);
            EXPECT_EQ (file.loadFileAsString(), PresetFile::toText (values));
            // The saved bytes must equal what the factory writer produces for the same values.
            EXPECT_EQ (bytesOf (file), factoryWriterBytes (values));
            EXPECT_EQ (recordValues (slotPreset (slot)), valuesBefore);

            // Only the slot's own line, at index slot - 1, changes to the new file's path; the
            // text still ends in a newline.
            auto expectedLines = linesOf (directionsBefore);
            expectedLines.set (slot - 1, file.getFullPathName());
            EXPECT_EQ (linesOf (directionsText()), expectedLines);
            EXPECT_TRUE (directionsText().endsWith ("\n"));
            break;
        }
    }
}

// The press sets the switches silently and the release may leave them elsewhere: wherever they
// end, the host hears them from the message thread, with any values a recall set.
TEST_P (QuickPresetRelease, TheHostEndsInStepWithEverySwitch)
{
    const auto [ticks, outcome] = GetParam();
    giveSlotItsOwnValues (3);
    // Makes slot 7 active first, so an undo has a slot other than 3 to return to.
    holdSlot (7, 2);

    HostCopy host (*processor);
    // The copy starts level with the processor, so only what the hold sends must reach it.
    host.catchUp();
    holdSlot (3, ticks);

    // Runs the message loop until every parameter in the copy matches, within generousLimit.
    EXPECT_TRUE (MessageLoop::runUntil ([&] { return host.outOfStep().empty(); }, MessageLoop::generousLimit));
    // After an undo, slot 7 is on and slot 3 off; after a click or a save, the reverse.
    EXPECT_EQ (host.values[(size_t) slotSwitch (7).getParameterIndex()], outcome == Outcome::undo ? 1.0f : 0.0f);
    EXPECT_EQ (host.values[(size_t) slotSwitch (3).getParameterIndex()], outcome == Outcome::undo ? 0.0f : 1.0f);
}

// Pairs sit on each boundary: 5 and 6 ticks divide click from undo, 42 and 43 divide undo from
// save; 0 releases before any tick.
INSTANTIATE_TEST_SUITE_P (AtTheEdges, QuickPresetRelease,
                          testing::Values (ReleaseCase { 0, Outcome::click }, ReleaseCase { 5, Outcome::click },
                                           ReleaseCase { 6, Outcome::undo }, ReleaseCase { 42, Outcome::undo },
                                           ReleaseCase { 43, Outcome::save }, ReleaseCase { 60, Outcome::save }));

TEST_F (QuickPresetPanel, SavesEachSlotToItsOwnFileAndLine)
{
    struct Save
    {
        int slot;
        const char* fileName;
    };

    // Slot 1 writes file 8 and slot 9 writes file 0, by 9 - slot.
    for (const auto& save : { Save { 1, "custom_quick_preset_8.kvndd" }, Save { 9, "custom_quick_preset_0.kvndd" },
                              Save { 2, "custom_quick_preset_7.kvndd" } })
    {
        const auto before = linesOf (directionsText());
        // Re-reading the lines before each save confirms that each save changes only its own line.
        holdSlot (save.slot, 43);

        auto expected = before;
        expected.set (save.slot - 1, dir().getChildFile (save.fileName).getFullPathName());
        EXPECT_EQ (linesOf (directionsText()), expected) << "slot " << save.slot;
        EXPECT_TRUE (dir().getChildFile (save.fileName).existsAsFile()) << save.fileName;
    }
}

TEST_F (QuickPresetPanel, SavedBytesMatchTheGoldenFile)
{
    std::array<float, 41> zeros {};
    setCurrentValues (zeros);
    // Slot 4 writes quick save file 9 - 4 = 5.
    holdSlot (4, 43);

    EXPECT_EQ (bytesOf (quickSaveFile (5)), bytesOf (golden ("all_zero.kvndd")));
}

TEST_F (QuickPresetPanel, ASavedSlotLoadsItsFileAtTheNextStart)
{
    setDistinctValues();
    const auto saved = currentValues();
    holdSlot (2, 43);

    closeEditor();
    // The editor was built on the old processor, so it is closed before that processor goes.
    processor.reset();
    processor = std::make_unique<AmbrelAudioProcessor>();
    // A processor made afresh reads the saved file for slot 2 during construction.
    EXPECT_EQ (recordValues (slotPreset (2)), saved);
    openEditor();
}

TEST_F (QuickPresetPanel, AClickOnTheActiveSlotAppliesItAgain)
{
    giveSlotItsOwnValues (1);
    setDistinctValues();
    HostRecorder host (*processor);

    // A short hold on slot 1, already active, still recalls its preset, and the switch is reported
    // once.
    holdSlot (1, 2);

    EXPECT_EQ (currentValues(), heldAfterSetting (recordValues (slotPreset (1))));
    const auto indices = host.valueIndices();
    EXPECT_EQ (std::count (indices.begin(), indices.end(), slotSwitch (1).getParameterIndex()), 1);
    EXPECT_EQ (readout(), "ACTIVE PRESET: 1");
}

TEST_F (QuickPresetPanel, AReleaseAnywhereCountsLikeOneOnTheButton)
{
    giveSlotItsOwnValues (6);
    pointer->pressOn (slotButton (6));
    slotButton (6).timerCallback();
    // Released near the editor's bottom-left corner, away from the button, after one tick.
    pointer->release ({ 3, editor->getHeight() - 3 });

    EXPECT_EQ (switchValues(), onlySlot (6));
    EXPECT_EQ (readout(), "ACTIVE PRESET: 6");
    EXPECT_EQ (currentValues(), heldAfterSetting (recordValues (slotPreset (6))));
}

TEST_F (QuickPresetPanel, AnUndoGivesTheActivityBackToThePreviousSlot)
{
    holdSlot (7, 2);
    ASSERT_EQ (readout(), "ACTIVE PRESET: 7");
    const auto values = currentValues();

    // 20 ticks lies in the undo range of 6 to 42 ticks.
    holdSlot (2, 20);

    EXPECT_EQ (switchValues(), onlySlot (7));
    // Index 2 is slot 7 (9 - 7), the slot that was active.
    EXPECT_EQ (presetPanel().currentIndex, 2);
    EXPECT_EQ (readout(), "ACTIVE PRESET: 7");
    EXPECT_EQ (currentValues(), values);
    // Element 6 is slot 7's LED and element 1 is slot 2's.
    EXPECT_GT (ledBrightness (presetPanel())[6], ledBrightness (presetPanel())[1]);
}

TEST_F (QuickPresetPanel, TheActiveSlotIsTheLowestSwitchOnWhileTheReadoutNamesTheHighest)
{
    closeEditor();
    // setValue while the editor is closed sets the switches without notifying the host or any
    // panel.
    static_cast<juce::AudioProcessorParameter&> (slotSwitch (1)).setValue (0.0f);
    static_cast<juce::AudioProcessorParameter&> (slotSwitch (2)).setValue (1.0f);
    static_cast<juce::AudioProcessorParameter&> (slotSwitch (7)).setValue (1.0f);
    openEditor();

    // Index 7 is slot 2, the lowest switch on, while the readout names slot 7, the highest.
    EXPECT_EQ (presetPanel().currentIndex, 7);
    EXPECT_EQ (readout(), "ACTIVE PRESET: 7");
}

TEST_F (QuickPresetPanel, LedsFollowTheSlotSwitchesFromAnyThreadWithoutAllocating)
{
    // Makes slot 3 active, index 6.
    holdSlot (3, 1);
    const auto readoutBefore = readout();
    auto& relay = presetPanel().ledRepaint;

    // On the message thread the repaint is asked for at once.
    slotSwitch (5).setValueNotifyingHost (1.0f);
    EXPECT_FALSE (relay.isPending());

    // Elsewhere (host automation on the audio thread) only a flag is set.
    size_t allocations = 1;
    std::thread audio (
        [&]
        {
            AllocationCounter counter;
            slotSwitch (8).setValueNotifyingHost (1.0f);
            allocations = counter.allocations();
        });
    audio.join();

    EXPECT_EQ (allocations, (size_t) 0);
    EXPECT_TRUE (relay.isPending());
    // Delivers the queued repaint here, on the test's own thread.
    relay.deliverPending();
    EXPECT_FALSE (relay.isPending());

    EXPECT_EQ (switchValues(), onlySlot (8));
    // The active slot stays slot 3 although slot 8's switch alone is on.
    EXPECT_EQ (presetPanel().currentIndex, 6) << "the host does not change the active slot";
    EXPECT_EQ (readout(), readoutBefore);

    const auto brightness = ledBrightness (presetPanel());

    for (int slot = 1; slot <= 9; ++slot)
    {
        if (slot != 8)
        {
            // Slot 8's LED, element 7, must be the brightest.
            EXPECT_GT (brightness[7], brightness[(size_t) slot - 1]) << "slot " << slot;
        }
    }
}

TEST_F (QuickPresetPanel, LaysOutThreeGroupsOfThreeAboveTheCaption)
{
    ASSERT_EQ (presetPanel().getBounds(), juce::Rectangle<int> (604, 10, 338, 42));

    // Buttons are 29 wide and step 30 within a group and 63 between groups (60 to 123, 184 to
    // 247).
    const int xs[] = { 0, 30, 60, 123, 153, 184, 247, 277, 307 };

    for (int slot = 1; slot <= 9; ++slot)
        EXPECT_EQ (slotButton (slot).getBounds(), juce::Rectangle<int> (xs[slot - 1], 0, 29, 29)) << "slot " << slot;

    auto& caption = presetPanel().captionLabel;
    EXPECT_EQ (caption.getBounds(), juce::Rectangle<int> (0, 31, 338, 12));
    EXPECT_EQ (caption.getText(), "FAVOURITES");
    // The caption font is 0.3 of the panel height: 0.3 * 42 = 12.6.
    EXPECT_FLOAT_EQ (caption.getFont().getHeight(), 0.3f * 42.0f);

    struct Size
    {
        int width, height;
        juce::Rectangle<int> panel;
        int button;
    };

    // A larger and a smaller window; for each, the first button must start at the left edge and
    // the last must end inside the panel.
    for (const auto& size : { Size { 1812, 802, { 906, 16, 507, 64 }, 44 }, Size { 845, 374, { 422, 7, 236, 29 }, 20 } })
    {
        editor->setSize (size.width, size.height);
        EXPECT_EQ (presetPanel().getBounds(), size.panel);
        EXPECT_EQ (slotButton (1).getX(), 0);
        EXPECT_EQ (slotButton (9).getWidth(), size.button);
        EXPECT_LT (slotButton (9).getRight(), size.panel.getWidth());
    }
}

//==============================================================================
// A long press whose files cannot be written.

struct UnwritableSave
{
    // arrange breaks the save before the hold, and restore undoes that after it.
    const char* name;
    std::function<void()> arrange;
    std::function<void()> restore;
};

class QuickSaveFailure : public QuickPresetPanel,
                         public testing::WithParamInterface<int>
{};

namespace
{
    // Kept at namespace scope so the capture-free arrange and restore lambdas can reach the saved
    // limit.
    rlimit fileSizeLimit {};

    std::vector<UnwritableSave> unwritableQuickSaves()
    {
        // The target of slot 6, whose switch index is 3.
        const auto target = quickSaveFile (9 - 6);

        return {
            { "the preset folder is gone", [] { PresetFolder::location().deleteRecursively(); }, [] {} },
            { "a folder stands where the file goes", [target] { target.createDirectory(); }, [] {} },
            { "a folder stands where the directions go",
              []
              {
                  const auto directions = PresetFolder::directionsFile (PresetFolder::location());
                  directions.deleteFile();
                  directions.createDirectory();
              },
              [] {} },
            { "the disk is full",
              []
              {
                  // Writes beyond 64 bytes fail as on a full disk.
                  std::signal (SIGXFSZ, SIG_IGN);
                  // The limit in force is stored so restore can put it back; only the soft limit
                  // is lowered.
                  getrlimit (RLIMIT_FSIZE, &fileSizeLimit);
                  rlimit small = fileSizeLimit;
                  small.rlim_cur = 64;
                  setrlimit (RLIMIT_FSIZE, &small);
              },
              [] { setrlimit (RLIMIT_FSIZE, &fileSizeLimit); } },
            { "the folder is read-only", [] { PresetFolder::location().setReadOnly (true, false); },
              [] { PresetFolder::location().setReadOnly (false, false); } },
        };
    }
}

TEST_P (QuickSaveFailure, IsReportedAndChangesNothing)
{
    // GetParam runs 0 to 4, one per case, as set by Range (0, 5).
    const auto c = unwritableQuickSaves()[(size_t) GetParam()];
    SCOPED_TRACE (c.name);

    if (juce::String (c.name).contains ("read-only") && geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop root";

    // Makes slot 2 active first, so the test can check that a failed save leaves it so.
    holdSlot (2, 1);
    setDistinctValues();
    const auto recordBefore = recordValues (slotPreset (6));
    c.arrange();
    // Taken after arrange, so the snapshots describe the state the failing save meets.
    const auto directionsExisted = directions().existsAsFile();
    const auto directionsBytes = byteStringOf (directions());
    const auto filesBefore = dir().findChildFiles (juce::File::findFilesAndDirectories, false).size();

    holdSlot (6, 43);
    // Undoes the fault before the checks, so they and the teardown can read and write the folder.
    c.restore();

    EXPECT_EQ (readout(), "PRESET NOT SAVED: 6");
    EXPECT_EQ (recordValues (slotPreset (6)), recordBefore);
    EXPECT_EQ (directions().existsAsFile(), directionsExisted);
    EXPECT_EQ (byteStringOf (directions()), directionsBytes);
    EXPECT_FALSE (quickSaveFile (3).existsAsFile());
    EXPECT_EQ (switchValues(), onlySlot (2)) << "the slot that was active stays active";
    // Index 7 is slot 2.
    EXPECT_EQ (presetPanel().currentIndex, 7);

    // No half-written file is left behind, hidden or not.
    EXPECT_EQ (dir().findChildFiles (juce::File::findFilesAndDirectories, false).size(), filesBefore);
}

// Five cases, matching the five entries of unwritableQuickSaves.
INSTANTIATE_TEST_SUITE_P (Faults, QuickSaveFailure, testing::Range (0, 5));

//==============================================================================
// A long press whose file is written but whose directions file cannot then be replaced.

namespace
{
    // savedBefore says whether slot 6's line already names its quick save file, and activeSlot is
    // the slot expected to be active afterwards.
    struct DirectionsStuck
    {
        const char* name;
        bool savedBefore;
        const char* readout;
        int activeSlot;
    };

    const DirectionsStuck directionsStuckCases[] = {
        // The slot keeps the preset its line names, which the next start-up loads, and the slot
        // that was active stays so, as when nothing could be written.
        { "the slot's line names its factory file", false, "PRESET SLOT NOT UPDATED: 6", 2 },
        // The next start-up loads the quick save file either way, so the slot takes the settings.
        { "the slot's line names its quick save file already", true, "ACTIVE PRESET: 6", 6 },
    };
}

TEST_F (QuickPresetPanel, AFileWrittenWhileTheDirectionsStayAsTheyWereIsReportedAsSuch)
{
    for (const auto& c : directionsStuckCases)
    {
        SCOPED_TRACE (c.name);
        // Each case starts without quick save file 3 and with every parameter at 0.
        quickSaveFile (3).deleteFile();
        std::array<float, 41> zeros {};
        setCurrentValues (zeros);

        if (c.savedBefore)
        {
            holdSlot (6, 43);
            ASSERT_EQ (linesOf (directionsText())[5], quickSaveFile (3).getFullPathName());
        }

        holdSlot (2, 1);
        setDistinctValues();
        const auto recordBefore = recordValues (slotPreset (6));
        const auto directionsBytes = byteStringOf (directions());

        {
            // The hold keeps the directions file from being replaced while the save runs; it lets
            // go at the end of this block, before the checks.
            const ImmutableFile held (directions());

            if (! held.isHeld())
                GTEST_SKIP() << "this file system cannot hold a file against root";

            holdSlot (6, 43);
        }

        EXPECT_EQ (readout(), c.readout);
        EXPECT_EQ (quickSaveFile (3).loadFileAsString(), currentPresetText()) << "the file has changed all the same";
        EXPECT_EQ (byteStringOf (directions()), directionsBytes);
        // Matches names beginning with a dot, so any hidden temporary file left over is counted.
        EXPECT_EQ (dir().findChildFiles (juce::File::findFiles, false, ".*").size(), 0) << "a temporary file was left";
        EXPECT_EQ (switchValues(), onlySlot (c.activeSlot));
        EXPECT_EQ (presetPanel().currentIndex, 9 - c.activeSlot);
        // The record takes the current values only when its line already named the quick save
        // file.
        EXPECT_EQ (recordValues (slotPreset (6)), c.savedBefore ? currentValues() : recordBefore);

        // The slot recalls now what the next start-up loads for it.
        const AmbrelAudioProcessor next;
        // The new processor's slot 6 is element 5 of its loaded presets.
        EXPECT_EQ (recordValues (*next.loadedPresets->at (5)), recordValues (slotPreset (6)));
    }
}

TEST_F (QuickPresetPanel, ItsReadoutTextsFitTheReadoutsLineUnsqueezed)
{
    // The value label's first child draws its text; the room is the child's width minus its left
    // and right borders.
    const auto* text = dynamic_cast<juce::Label*> (editor->valueLabel->getChildComponent (0));
    ASSERT_NE (text, nullptr);
    const auto room = (float) (text->getWidth() - text->getBorderSize().getLeftAndRight());

    // The font grows with the window, so what fits at one size fits at all three.
    for (auto* message :
         { "PRESET SAVING: 9", "PRESET SAVED: 9", "ACTIVE PRESET: 9", "PRESET NOT SAVED: 9", "PRESET SLOT NOT UPDATED: 9" })
        EXPECT_LE (text->getFont().getStringWidthFloat (message), room) << message;
}
