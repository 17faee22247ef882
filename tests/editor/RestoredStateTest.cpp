// A saved state the host restores while the editor is open. The restore notifies nobody: the
// host and the processor's own listener hear nothing. The open editor shows it all the same,
// from the message thread and without reopening: every control, both time readouts, the slot
// LEDs, the active slot and the readout, as a newly opened editor shows them.

#include "PresetEditorFixture.h"

#include "editor/controls/BigControlWrapper.h"
#include "editor/controls/DelayBlockWrapper.h"
#include "editor/controls/DryWetKnob.h"
#include "editor/controls/FaderComponent.h"
#include "editor/controls/PanelTestSupport.h"
#include "editor/controls/TimeKnobComponent.h"
#include "editor/controls/TimeLabelComponent.h"
#include "support/ControlTestSupport.h"
#include "support/MessageLoop.h"
#include "support/ParameterEventLog.h"
#include "support/RepaintCounter.h"

#include <algorithm>
#include <cstdlib>
#include <thread>

using namespace PanelTestSupport;

namespace
{
    using Line = AmbrelAudioProcessor::Line;

    struct TimeSettings
    {
        bool milliseconds;
        bool triplet;
        float timeMs; // what the readout shows in milliseconds
        int step; // 1 to 16, what it shows otherwise
    };

    // What a state holds: the time sections, every other parameter moved by `variant`, and the
    // slot switches that are on.
    struct Settings
    {
        TimeSettings upper, lower;
        int variant;
        std::vector<int> slotsOn;
    };

    struct RestoreCase
    {
        const char* name;
        Settings restored;
        bool fromHostThread;
        const char* upperReadout;
        const char* lowerReadout;
        int activeSlot;
        const char* readout;
    };

    // The editor opens on this: line 1 at "4 T", line 2 at "300", slot 1.
    const Settings opened { { false, true, 500.0f, 4 }, { true, false, 300.0f, 1 }, 0, { 1 } };

    // Restored one after the other into the same open editor.
    const RestoreCase restoreCases[] {
        { "triplet off, another slot",
          { { false, false, 500.0f, 4 }, { false, true, 300.0f, 7 }, 1, { 4 } },
          false,
          "4",
          "7 T",
          4,
          "ACTIVE PRESET: 4" },
        { "milliseconds, restored on a host thread",
          { { true, false, 1250.0f, 4 }, { true, false, 42.4f, 7 }, 2, { 9 } },
          true,
          "1250",
          "42",
          9,
          "ACTIVE PRESET: 9" },
        // Saved with milliseconds and triplet both on (automation while no editor was open): shown
        // as saved; the buttons' correction of an outside change would make the host hear it.
        { "both time modes on, two slots on",
          { { true, true, 800.0f, 2 }, { false, false, 5000.0f, 16 }, 3, { 2, 7 } },
          false,
          "800",
          "16",
          2,
          "ACTIVE PRESET: 7" },
        { "no slot on", { { false, true, 800.0f, 1 }, { true, false, 5000.0f, 16 }, 4, {} }, true, "1 T", "5000", 1, "" },
    };

    void setQuietly (juce::AudioProcessorParameter& parameter, float normalised)
    {
        parameter.setValue (normalised);
    }

    // A position of a knob with `positions` positions, as its normalised value.
    float positionValue (int turn, int positions)
    {
        return (float) (turn % positions) / (float) (positions - 1);
    }

    void setTime (AmbrelAudioProcessor::LineMembers line, const TimeSettings& time)
    {
        setQuietly (*line.isMSParam, time.milliseconds ? 1.0f : 0.0f);
        setQuietly (*line.isTripletParam, time.triplet ? 1.0f : 0.0f);
        setQuietly (*line.timeParam, line.timeParam->convertTo0to1 (time.timeMs));
        setQuietly (*line.tempoParam, positionValue (time.step - 1, 16));
    }

    // Sets the settings without notifying anyone. The stepped knobs get one of their positions.
    void apply (AmbrelAudioProcessor& processor, const Settings& settings)
    {
        for (size_t position = 0; position < processor.parametersInIdOrder.size(); ++position)
        {
            auto& parameter = *processor.parametersInIdOrder[position];
            const auto turn = (int) position + settings.variant;
            const auto* ranged = dynamic_cast<juce::AudioParameterFloat*> (&parameter);

            if (ranged == nullptr)
                setQuietly (parameter, turn % 2 == 0 ? 1.0f : 0.0f);
            else if (ranged == processor.upperFreqParam || ranged == processor.lowerFreqParam)
                setQuietly (parameter, positionValue (turn, 6));
            else if (ranged == processor.upperTypeParam || ranged == processor.lowerTypeParam)
                setQuietly (parameter, positionValue (turn, 8));
            else
                setQuietly (parameter, (float) (turn * 37 % 100) / 100.0f);
        }

        setTime (processor.line (Line::upper), settings.upper);
        setTime (processor.line (Line::lower), settings.lower);

        for (int slot = 1; slot <= 9; ++slot)
        {
            const auto on = std::find (settings.slotsOn.begin(), settings.slotsOn.end(), slot) != settings.slotsOn.end();
            setQuietly (*processor.presetSwitches->at ((size_t) (9 - slot)), on ? 1.0f : 0.0f);
        }
    }

    // The state block another instance with these settings gives the host.
    juce::MemoryBlock stateWith (const Settings& settings)
    {
        AmbrelAudioProcessor source;
        apply (source, settings);
        juce::MemoryBlock state;
        source.getStateInformation (state);
        return state;
    }

    // The parts of the editor that show parameters.
    std::vector<juce::Component*> parameterPanels (AmbrelAudioProcessorEditor& editor)
    {
        return { editor.upperLine.get(), editor.lowerLine.get(), editor.masterColumn.get(), editor.presetPanel.get(),
                 editor.valueLabel.get() };
    }

    // Every component of those panels, in the same order for every editor.
    std::vector<juce::Component*> partsOf (AmbrelAudioProcessorEditor& editor)
    {
        std::vector<juce::Component*> parts;

        for (auto* panel : parameterPanels (editor))
        {
            parts.push_back (panel);
            const auto below = findAll<juce::Component> (*panel);
            parts.insert (parts.end(), below.begin(), below.end());
        }

        return parts;
    }

    bool listens (juce::Component& part)
    {
        return dynamic_cast<juce::AudioProcessorParameter::Listener*> (&part) != nullptr;
    }

    // The controls whose picture is painted from their parameter, so that they show a new value
    // by repainting. The others show it otherwise: the caps by moving, the time readouts and the
    // value readout by their text, the knob pair by which knob is visible.
    bool showsByRepainting (juce::Component& part)
    {
        return listens (part) && dynamic_cast<FaderComponent*> (&part) == nullptr && dynamic_cast<DryWetKnob*> (&part) == nullptr
            && dynamic_cast<TimeLabelComponent*> (&part) == nullptr && dynamic_cast<TimeKnobComponent*> (&part) == nullptr
            && dynamic_cast<PluginValueLabel*> (&part) == nullptr;
    }

    // A control that holds no other control: its picture is its own.
    bool isLeafControl (juce::Component& part)
    {
        return listens (part) && findAll<juce::AudioProcessorParameter::Listener> (part).empty();
    }

    struct CountedRepaints
    {
        juce::Component* part;
        RepaintCounter* counter;
    };

    std::vector<CountedRepaints> countRepaints (AmbrelAudioProcessorEditor& editor)
    {
        std::vector<CountedRepaints> counted;

        for (auto* part : partsOf (editor))
            if (showsByRepainting (*part))
                counted.push_back ({ part, &RepaintCounter::installOn (*part) });

        for (auto& c : counted)
            c.counter->reset();

        return counted;
    }

    // Hidden controls show nothing; one that comes into view repaints as it does.
    juce::StringArray notRepainted (const std::vector<CountedRepaints>& counted)
    {
        juce::StringArray names;

        for (const auto& c : counted)
            if (c.part->isVisible() && c.counter->count() == 0)
                names.add (typeid (*c.part).name());

        return names;
    }

    juce::String readoutOf (TimeLabelComponent& timeReadout)
    {
        for (auto* label : findAll<juce::Label> (timeReadout))
            if (label->findColour (juce::Label::textColourId) == juce::Colour (0xffff0000))
                return label->getText();

        return "(no red label)";
    }

    juce::String timeReadout (juce::Component& linePanel)
    {
        auto* readout = findFirst<TimeLabelComponent> (linePanel);
        return readout != nullptr ? readoutOf (*readout) : "(no time readout)";
    }
}

class RestoredState : public EditorTest
{
protected:
    // The editor opened on `settings`, the way a host opens it.
    void reopenOn (const Settings& settings)
    {
        closeEditor();
        apply (*processor, settings);
        openEditor();
    }

    void restore (const juce::MemoryBlock& state, bool fromHostThread)
    {
        const auto setState = [this, &state] { processor->setStateInformation (state.getData(), (int) state.getSize()); };

        if (! fromHostThread)
        {
            setState();
            return;
        }

        std::thread host (setState);
        host.join();
    }

    // Every parameter the processor has, the hidden swept frequencies and the size included.
    juce::Array<juce::AudioProcessorParameter*> everyParameter() const
    {
        auto parameters = processor->getParameters();
        parameters.add (processor->firstParamFrequency.get(), processor->secondParamFrequency.get(),
                        processor->sizeChangerParam.get());
        return parameters;
    }

    // What the open editor shows, part by part, against an editor opened now on the same state.
    void expectAsNewlyOpened()
    {
        AmbrelAudioProcessorEditor fresh (*processor);
        const auto shown = partsOf (*editor);
        const auto expected = partsOf (fresh);
        ASSERT_EQ (shown.size(), expected.size());

        for (size_t i = 0; i < shown.size(); ++i)
        {
            auto& part = *shown[i];
            auto& newPart = *expected[i];
            SCOPED_TRACE (juce::String ("part ") + juce::String ((int) i) + ", a " + typeid (part).name());

            EXPECT_EQ (part.isVisible(), newPart.isVisible());
            EXPECT_EQ (part.getBounds(), newPart.getBounds());

            if (auto* label = dynamic_cast<juce::Label*> (&part))
            {
                EXPECT_EQ (label->getText(), dynamic_cast<juce::Label&> (newPart).getText());
            }

            if (isLeafControl (part))
            {
                // The stepped knobs of a newly opened editor may stand a rounding error off the position
                // they show.
                EXPECT_TRUE (ControlTestSupport::samePicture (part, newPart, 2));
            }
        }

        EXPECT_EQ (presetPanel().currentIndex, fresh.presetPanel->currentIndex);
        EXPECT_EQ (readout(), fresh.valueLabel->getText());
    }
};

TEST_F (RestoredState, TheOpenEditorShowsItAsANewlyOpenedOneWouldAndNobodyIsNotified)
{
    reopenOn (opened);
    ASSERT_EQ (timeReadout (*editor->upperLine), "4 T");
    ASSERT_EQ (timeReadout (*editor->lowerLine), "300");

    for (const auto& c : restoreCases)
    {
        SCOPED_TRACE (c.name);
        const auto state = stateWith (c.restored);
        const auto counted = countRepaints (*editor);
        const ParameterEventLog heard (everyParameter());
        const HostRecorder host (*processor);

        restore (state, c.fromHostThread);

        const auto shown = [&]
        {
            return timeReadout (*editor->upperLine) == c.upperReadout && timeReadout (*editor->lowerLine) == c.lowerReadout
                && presetPanel().currentIndex == 9 - c.activeSlot && readout() == c.readout && notRepainted (counted).isEmpty();
        };

        EXPECT_TRUE (MessageLoop::runUntil (shown, MessageLoop::generousLimit))
            << "readouts \"" << timeReadout (*editor->upperLine) << "\" and \"" << timeReadout (*editor->lowerLine)
            << "\", active slot " << 9 - presetPanel().currentIndex << ", readout \"" << readout()
            << "\", not repainted: " << notRepainted (counted).joinIntoString (", ");

        MessageLoop::runPastPendingUpdates();
        EXPECT_TRUE (heard.entries().empty()) << ParameterEventLog::describe (heard.entries());
        EXPECT_TRUE (host.events.empty()) << host.events.size() << " events";

        expectAsNewlyOpened();
    }
}

// SAVE and LOAD work on the active slot: after a restore, the restored one.
TEST_F (RestoredState, SaveAfterARestoreWritesForTheRestoredSlot)
{
    reopenOn (opened);
    auto restored = opened;
    restored.variant = 5;
    restored.slotsOn = { 6 };
    restore (stateWith (restored), false);

    EXPECT_TRUE (MessageLoop::runUntil ([this] { return presetPanel().currentIndex == 9 - 6; }, MessageLoop::generousLimit))
        << "active slot " << 9 - presetPanel().currentIndex;

    const auto linesBefore = linesOf (directionsText());
    const auto file = dir().getChildFile ("after restore.kvndd");
    pointer->clickOn (saveButton());
    saveDialog.answer (file);

    auto expectedLines = linesBefore;
    expectedLines.set (5, file.getFullPathName());
    EXPECT_EQ (linesOf (directionsText()), expectedLines);
    EXPECT_EQ (recordValues (slotPreset (6)), currentValues());
}
