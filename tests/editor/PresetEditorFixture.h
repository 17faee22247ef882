/*
 * Builds the shared fixture for the plugin editor's preset controls. It creates a processor and a
 * visible editor, puts a headless pointer over the editor, and gives the load and save buttons
 * scripted file dialogs whose callbacks wait until a test answers them. HostRecorder logs every
 * value change and every gesture begin and end in arrival order, so tests can check exactly what a
 * host hears. The slot helpers map slot numbers 1 to 9 onto the editor's reversed component and
 * switch lists (9 - slot) and onto the forward preset list (slot - 1). The value helpers read, set
 * and predict the 41 audio parameters in PresetValueOrder's order.
 */
#pragma once

#include "presets/PresetTestSupport.h"
#include "support/HeadlessPointer.h"

#include "editor/PluginEditor.h"
#include "editor/controls/PluginValueLabel.h"
#include "editor/presets/CustomPresetLoadButtonComponent.h"
#include "editor/presets/CustomPresetPanel.h"
#include "editor/presets/CustomPresetSaveButtonComponent.h"
#include "editor/presets/LoadAllertComponent.h"
#include "editor/presets/PresetComponent.h"
#include "editor/presets/PresetFileDialog.h"
#include "editor/presets/PresetPanelComponent.h"
#include "presets/PresetFile.h"
#include "presets/PresetParameter.h"
#include "presets/PresetValueOrder.h"

#include <algorithm>
#include <memory>
#include <vector>

// The lines of a text whose every line ends in "\n".
inline juce::StringArray linesOf (const juce::String& text)
{
    juce::StringArray lines;
    lines.addTokens (text, "\n", "");

    // addTokens gives an empty last token after a trailing newline, so that token is dropped:
    // "a\nb\n" splits into "a", "b", "" and comes back as "a", "b".
    if (text.endsWith ("\n"))
        lines.remove (lines.size() - 1);

    return lines;
}

// What a host hears of the processor: values, and the change gestures around them.
struct HostRecorder : juce::AudioProcessorListener
{
    // One notification as it arrived; begin and end carry no value, so theirs is 0.
    struct Event
    {
        enum class Kind
        {
            value,
            begin,
            end
        };

        Kind kind;
        int index;
        float value;
    };

    // Registers here and unregisters in the destructor, so a recorder must not outlive the
    // processor it holds by reference.
    explicit HostRecorder (juce::AudioProcessor& p)
        : processor (p)
    {
        processor.addListener (this);
    }
    ~HostRecorder() override { processor.removeListener (this); }

    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float value) override
    {
        events.push_back ({ Event::Kind::value, index, value });
    }

    // Non-parameter changes are ignored, so events holds parameter traffic only.
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override
    {
        events.push_back ({ Event::Kind::begin, index, 0.0f });
    }

    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override
    {
        events.push_back ({ Event::Kind::end, index, 0.0f });
    }

    size_t count (Event::Kind kind) const
    {
        return (size_t) std::count_if (events.begin(), events.end(), [kind] (const Event& e) { return e.kind == kind; });
    }

    // Parameter indices of value events in arrival order, repeats kept, so a test can count how
    // often one parameter was reported.
    std::vector<int> valueIndices() const
    {
        std::vector<int> indices;

        for (const auto& e : events)
            if (e.kind == Event::Kind::value)
                indices.push_back (e.index);

        return indices;
    }

    juce::AudioProcessor& processor;
    std::vector<Event> events;
};

// Stands in for the platform's file dialog: notes how it was asked and answers when the test says.
struct DialogScript
{
    // modes and folders get one entry per launch, in call order.
    std::vector<PresetFileDialog::Mode> modes;
    std::vector<juce::File> folders;
    // The result callback of the dialog that is open; empty when none is.
    PresetFileDialog::Callback pending;

    // The files it was asked whether to replace, and the question still open.
    std::vector<juce::File> overwriteQuestions;
    PresetFileDialog::Answer pendingAnswer;

    bool isOpen() const { return pending != nullptr; }
    bool isAsking() const { return pendingAnswer != nullptr; }

    // The callback is moved out and pending cleared before it runs, so a callback that opens
    // another dialog sets a fresh pending that is not wiped afterwards. If none is open, the
    // failed ASSERT returns early and nothing is called.
    void answer (const juce::File& chosen)
    {
        auto callback = std::move (pending);
        pending = nullptr;
        ASSERT_TRUE (callback != nullptr) << "no dialog is open";
        callback (chosen);
    }

    // A dismissed dialog is reported as an empty File.
    void cancel() { answer (juce::File()); }

    // Same pattern as answer, for an open replace-file question.
    void answerQuestion (bool replace)
    {
        auto callback = std::move (pendingAnswer);
        pendingAnswer = nullptr;
        ASSERT_TRUE (callback != nullptr) << "no question is open";
        callback (replace);
    }
};

// Shows nothing: each request is recorded in the DialogScript, which must outlive this dialog
// because only a reference is kept.
class ScriptedDialog : public PresetFileDialog
{
public:
    explicit ScriptedDialog (DialogScript& s)
        : script (s)
    {
    }

    // A second launch replaces any callback still pending.
    void launch (Mode mode, const juce::File& folder, Callback onResult) override
    {
        script.modes.push_back (mode);
        script.folders.push_back (folder);
        script.pending = std::move (onResult);
    }

    void confirmOverwrite (const juce::File& file, Answer onAnswer) override
    {
        script.overwriteQuestions.push_back (file);
        script.pendingAnswer = std::move (onAnswer);
    }

private:
    DialogScript& script;
};

// A processor with its editor open at the normal size, a pointer over it and scripted dialogs.
class EditorTest : public PresetFolderTest
{
protected:
    // The base fixture is set up before the editor opens.
    void SetUp() override
    {
        PresetFolderTest::SetUp();
        openEditor();
    }

    // The editor is built on the processor, so it is closed before the processor is destroyed.
    void TearDown() override
    {
        closeEditor();
        processor.reset();
        PresetFolderTest::TearDown();
    }

    // Reuses a processor that already exists, so a test can close and reopen the editor over the
    // same processor, or over one it has replaced.
    void openEditor()
    {
        if (processor == nullptr)
            processor = std::make_unique<AmbrelAudioProcessor>();

        editor = std::make_unique<AmbrelAudioProcessorEditor> (*processor);
        editor->setVisible (true); // as a host shows it
        pointer = std::make_unique<HeadlessPointer> (*editor);
        // Each new editor has new buttons, so the scripted dialogs are installed on every open.
        loadButton().setFileDialog (std::make_unique<ScriptedDialog> (loadDialog));
        saveButton().setFileDialog (std::make_unique<ScriptedDialog> (saveDialog));
    }

    void closeEditor()
    {
        // The pointer was made over the editor, so it goes first.
        pointer.reset();
        editor.reset();
    }

    juce::String readout() const { return editor->valueLabel->getText(); }

    PresetPanelComponent& presetPanel() const { return *editor->presetPanel; }
    // The panel stores slots in reverse: slot 1 is element 8 and slot 9 is element 0.
    PresetComponent& slotButton (int slot) const { return *presetPanel().presetComponents->at ((size_t) (9 - slot)); }
    CustomPresetLoadButtonComponent& loadButton() const { return *editor->customPresetPanel->loadButton; }
    CustomPresetSaveButtonComponent& saveButton() const { return *editor->customPresetPanel->saveButton; }
    LoadAllertComponent& alert() const { return *editor->loadAlert; }

    // Switches use the same reversed order; slotPreset below runs forward, slot 1 being element 0.
    BoolParameter& slotSwitch (int slot) const { return *processor->presetSwitches->at ((size_t) (9 - slot)); }
    PresetParameter& slotPreset (int slot) const { return *processor->loadedPresets->at ((size_t) (slot - 1)); }

    static float valueOf (juce::AudioProcessorParameter& parameter) { return parameter.getValue(); }

    // Element 0 holds slot 1's switch.
    std::array<float, 9> switchValues() const
    {
        std::array<float, 9> values {};

        for (int slot = 1; slot <= 9; ++slot)
            values[(size_t) slot - 1] = valueOf (slotSwitch (slot));

        return values;
    }

    // The switch pattern with only this slot on: onlySlot (4) is 0, 0, 0, 1, 0, 0, 0, 0, 0.
    static std::array<float, 9> onlySlot (int slot)
    {
        std::array<float, 9> values {};
        values[(size_t) slot - 1] = 1.0f;
        return values;
    }

    // The 41 audio parameters' normalised values, in preset value order.
    std::array<float, 41> currentValues() const
    {
        std::array<float, 41> values {};
        const auto parameters = PresetValueOrder::parametersOf (*processor);

        for (size_t i = 0; i < values.size(); ++i)
            values[i] = parameters[i]->getValue();

        return values;
    }

    // What the parameters hold after being set to these normalised values: float parameters
    // snap to their step, switches keep the number.
    std::array<float, 41> heldAfterSetting (const std::array<float, 41>& values) const
    {
        std::array<float, 41> held {};
        const auto parameters = PresetValueOrder::parametersOf (*processor);

        for (size_t i = 0; i < values.size(); ++i)
        {
            // Only float parameters are snapped; any other kind passes its value through
            // unchanged.
            const auto* ranged = dynamic_cast<juce::AudioParameterFloat*> (parameters[i]);
            // A round trip through the parameter's real range applies its step, which is what a
            // later getValue reports.
            held[i] = ranged != nullptr ? ranged->convertTo0to1 (ranged->convertFrom0to1 (values[i])) : values[i];
        }

        return held;
    }

    // Each value goes through setValueNotifyingHost, so a listening HostRecorder sees every one.
    void setCurrentValues (const std::array<float, 41>& values)
    {
        const auto parameters = PresetValueOrder::parametersOf (*processor);

        for (size_t i = 0; i < values.size(); ++i)
            parameters[i]->setValueNotifyingHost (values[i]);
    }

    // Moves every audio parameter away from any preset: distinct values, switches flipped.
    void setDistinctValues()
    {
        const auto parameters = PresetValueOrder::parametersOf (*processor);

        for (size_t i = 0; i < parameters.size(); ++i)
        {
            const auto isSwitch = dynamic_cast<juce::AudioParameterBool*> (parameters[i]) != nullptr;
            // Float values are 0.13 + 0.017 i, from 0.13 at i = 0 to 0.81 at i = 40, so no two are
            // alike and all stay within 0 to 1.
            parameters[i]->setValueNotifyingHost (isSwitch ? 1.0f - parameters[i]->getValue() : 0.13f + 0.017f * (float) i);
        }
    }

    static std::array<float, 41> recordValues (const PresetParameter& record) { return PresetValueOrder::valuesOf (record); }

    // The preset file text of the current settings, as a save writes it.
    juce::String currentPresetText() const { return PresetFile::toText (slotPreset (1).makeJSONformat()); }

    // Holds a slot's LED for `ticks` ticks of its timer, then lets go over it.
    void holdSlot (int slot, int ticks)
    {
        // The timer is ticked by hand so the hold length is exact; with ticks at 0 the button is
        // pressed and released at once.
        auto& button = slotButton (slot);
        pointer->pressOn (button);

        for (int t = 0; t < ticks; ++t)
            button.timerCallback();

        pointer->releaseOn (button);
    }

    std::unique_ptr<AmbrelAudioProcessor> processor;
    std::unique_ptr<AmbrelAudioProcessorEditor> editor;
    std::unique_ptr<HeadlessPointer> pointer;
    DialogScript loadDialog;
    DialogScript saveDialog;
};
