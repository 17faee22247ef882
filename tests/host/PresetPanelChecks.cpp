// The quick preset panel under the real pointer: a click recalls a slot for the host, a long
// press saves the current settings as the slot's own file, which a new instance then loads.

#include "HostChecks.h"

#include "CheckContext.h"
#include "ExpectedEditor.h"
#include "ExpectedParameters.h"
#include "HostedEditor.h"
#include "MessageLoop.h"
#include "support/ParameterEventLog.h"
#include "XTestPointer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{
    // Preset files list the 41 values in this order, not in host order.
    const std::array<const char*, 41> presetValueOrder {
        "Upper_Time",      "Lower_Time",       "Upper_Tempo",        "Lower_Tempo",        "Upper_is_MS",
        "Lower_is_MS",     "Upper_is_Triple",  "Lower_is_Triplet",   "Upper_Feed",         "Lower_Feed",
        "Upper_Delay_Wet", "Lower_Delay_Wet",  "Upper_Freq_EQShape", "Lower_Freq_EQShape", "Upper_Freq",
        "Lower_Freq",      "Upper_Freq_Level", "Lower_Freq_Level",   "Upper_Rate",         "Lower_Rate",
        "Upper_Main_Pan",  "Lower_Main_Pan",   "Upper_Pan_EQShape",  "Lower_Pan_EQShape",  "Upper_Pan_Shape",
        "Lower_Pan_Shape", "Upper_Pan_Level",  "Lower_Pan_Level",    "Upper_Shape",        "Lower_Shape",
        "Upper_Ambient",   "Lower_Ambient",    "Upper_Type",         "Lower_Type",         "Upper_Mix",
        "Lower_Mix",       "Upper_is_Bypass",  "Lower_is_Bypass",    "Main_is_Bypass",     "Main_Mix",
        "is_Autogain"
    };

    int hostIndexOf (const std::string& id)
    {
        const auto& own = ExpectedParameters::own();

        for (size_t i = 0; i < own.size(); ++i)
            if (own[i].id == id)
                return (int) i;

        return -1;
    }

    // What a host must see of the parameter at a position of the preset value order.
    const ExpectedParameter& expectedAt (size_t position)
    {
        return ExpectedParameters::own()[(size_t) hostIndexOf (presetValueOrder[position])];
    }

    int hostIndexOfSlot (int slot)
    {
        const auto& own = ExpectedParameters::own();

        for (size_t i = 0; i < own.size(); ++i)
            if (own[i].name == "Preset " + std::to_string (slot))
                return (int) i;

        return -1;
    }

    juce::File presetFolder()
    {
        return juce::File::getSpecialLocation (juce::File::userDocumentsDirectory).getChildFile ("KelvaneStudio_Brisvale");
    }

    juce::StringArray directionLines()
    {
        juce::StringArray lines;
        lines.addLines (presetFolder().getChildFile ("directions.kvndir").loadFileAsString());
        return lines;
    }

    // A preset file's 41 numbers; empty when it is not one.
    std::vector<float> presetValuesIn (const juce::File& file)
    {
        const auto parsed = juce::JSON::parse (file.loadFileAsString());
        std::vector<float> values;

        if (auto* array = parsed.getArray(); array != nullptr && array->size() == 41)
            for (const auto& element : *array)
                values.push_back ((float) (double) element);

        return values;
    }

    // The settings the host holds of the 41 audio parameters, in preset value order, each on its
    // parameter's grid: a value told as a preset gives it (0.29333 where the parameter stores
    // 0.29313) is the same setting, which the plug-in need not tell again.
    std::vector<float> hostValues (juce::AudioPluginInstance& instance)
    {
        std::vector<float> values;
        const auto& parameters = instance.getParameters();

        for (size_t position = 0; position < presetValueOrder.size(); ++position)
        {
            const auto& parameter = expectedAt (position);
            const auto held = parameters[hostIndexOf (presetValueOrder[position])]->getValue();
            values.push_back ((float) parameter.normalise (parameter.plainOnGridAt (held)));
        }

        return values;
    }

    constexpr double valueTolerance = 1.0e-5;

    bool sameValues (const std::vector<float>& actual, const std::vector<float>& expected)
    {
        return std::equal (actual.begin(), actual.end(), expected.begin(), expected.end(),
                           [] (float a, float b) { return std::abs ((double) a - (double) b) <= valueTolerance; });
    }

    void expectValues (CheckContext& context, const std::vector<float>& actual, const std::vector<float>& expected,
                       const juce::String& what)
    {
        context.expectEquals ((int) actual.size(), (int) expected.size(), what + ": number of values");

        for (size_t i = 0; i < std::min (actual.size(), expected.size()); ++i)
            context.expectNear (actual[i], expected[i], valueTolerance, what + ": " + presetValueOrder[i]);
    }

    bool openOrFail (CheckContext& context, const HostedEditor& editor, const XTestPointer& pointer)
    {
        context.expect (editor.isOpen(), "the editor has no window");
        context.expect (pointer.isAvailable(), "the X server has no XTest extension");
        return editor.isOpen() && pointer.isAvailable();
    }

    // Clicks a slot's lamp, then runs the message loop until the host shows the slot on and holds
    // the values its recall should bring (the plug-in tells them once the recall is over), or the
    // generous limit is up.
    void clickSlot (XTestPointer& pointer, const HostedEditor& editor, juce::AudioPluginInstance& instance, int slot,
                    const std::vector<float>& expected)
    {
        pointer.click (editor.getWindow(), ExpectedEditor::slotLed (slot).getCentre());

        const auto recalled = [&]
        {
            const auto slotOn = instance.getParameters()[hostIndexOfSlot (slot)]->getValue() == 1.0f;
            return slotOn && sameValues (hostValues (instance), expected);
        };

        MessageLoop::runUntil (recalled, MessageLoop::generousLimitMilliseconds);
    }
}

void checkPresetSlotClick (CheckContext& context)
{
    auto instance = context.createHostedInstance();

    if (instance == nullptr)
        return;

    instance->prepareToPlay (44100.0, 512);
    HostedEditor editor (*instance);
    XTestPointer pointer;

    if (! openOrFail (context, editor, pointer))
        return;

    // Slot 3's values: the file its line of the directions file names.
    const auto slotFile = juce::File (directionLines()[2]);
    const auto fileValues = presetValuesIn (slotFile);
    context.expectEquals ((int) fileValues.size(), 41, "values in " + slotFile.getFullPathName());

    if (fileValues.size() != 41)
        return;

    // The host ends up with each value as the plug-in's parameters hold it, on their grid: it is
    // told them again once the recall is over.
    std::vector<float> expected;

    for (size_t i = 0; i < fileValues.size(); ++i)
    {
        const auto& parameter = expectedAt (i);
        expected.push_back ((float) parameter.normalise (parameter.plainOnGridAt (fileValues[i])));
    }

    context.expect (hostValues (*instance) != expected, "slot 3 already holds the values before the click");

    ParameterEventLog recorder (instance->getParameters());
    clickSlot (pointer, editor, *instance, 3, expected);

    // The processor turns the other eight switches off without telling anybody, so the host
    // only hears of the one it shows on.
    context.expectEquals (instance->getParameters()[hostIndexOfSlot (3)]->getValue(), 1.0f, "\"Preset 3\" at the host");

    const auto slotEvents = recorder.entriesFor (hostIndexOfSlot (3));
    const auto heardOn = std::any_of (slotEvents.begin(), slotEvents.end(),
                                      [] (const ParameterEventLog::Entry& e)
                                      { return e.kind == ParameterEventLog::Entry::Kind::value && e.value == 1.0f; });
    context.expect (heardOn, "the host never heard \"Preset 3\" turn on: " + ParameterEventLog::describe (slotEvents));

    expectValues (context, hostValues (*instance), expected, "after the click on slot 3");

    editor.close();
    instance->releaseResources();
}

void checkPresetSlotSave (CheckContext& context)
{
    const auto saved = presetFolder().getChildFile ("custom_quick_preset_7.kvndd");
    saved.deleteFile();
    std::vector<float> current;

    {
        auto instance = context.createHostedInstance();

        if (instance == nullptr)
            return;

        instance->prepareToPlay (44100.0, 512);

        // Settings unlike any preset, every value on its parameter's grid.
        const auto& parameters = instance->getParameters();

        for (size_t i = 0; i < presetValueOrder.size(); ++i)
        {
            const auto& expected = expectedAt (i);
            const auto plain = expected.plainOnGridAt (0.23 + 0.017 * (double) i);
            parameters[hostIndexOf (presetValueOrder[i])]->setValueNotifyingHost ((float) expected.normalise (plain));
        }

        HostedEditor editor (*instance);
        XTestPointer pointer;

        if (! openOrFail (context, editor, pointer))
            return;

        current = hostValues (*instance);

        // Held for 1.5 s, as a user would: past the 43 ticks of 30 ms after which a release saves.
        pointer.moveTo (editor.getWindow(), ExpectedEditor::slotLed (2).getCentre());
        pointer.press();
        MessageLoop::runFor (1500);
        pointer.release();

        // The release writes the file and points line 2 of the directions file at it.
        const auto written = [&]
        { return presetValuesIn (saved).size() == 41 && directionLines()[1] == saved.getFullPathName(); };
        MessageLoop::runUntil (written, MessageLoop::generousLimitMilliseconds, 50);

        context.expect (saved.existsAsFile(), saved.getFullPathName() + " was not written");
        expectValues (context, presetValuesIn (saved), current, "the saved file");
        expectValues (context, hostValues (*instance), current, "the settings after the save");
        context.expectEquals (directionLines()[1], saved.getFullPathName(), "line 2 of the directions file");

        editor.close();
        instance->releaseResources();
    }

    // A new instance loads the file into slot 2: a click on it recalls the saved settings.
    auto instance = context.createHostedInstance();

    if (instance == nullptr)
        return;

    instance->prepareToPlay (44100.0, 512);
    HostedEditor editor (*instance);
    XTestPointer pointer;

    if (! openOrFail (context, editor, pointer))
        return;

    context.expect (hostValues (*instance) != current, "the new instance starts with the saved settings already");
    clickSlot (pointer, editor, *instance, 2, current);
    expectValues (context, hostValues (*instance), current, "the new instance's slot 2");

    editor.close();
    instance->releaseResources();
}
