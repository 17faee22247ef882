// Save, change everything, restore: every parameter must read back what it had when saved.

#include "HostChecks.h"

#include "CheckContext.h"
#include "ExpectedParameters.h"
#include "HostedState.h"
#include "MessageLoop.h"

namespace
{
    // Spread over each range, on each parameter's grid, so what the plug-in stores is exactly what was sent.
    double fractionFor (int index) noexcept
    {
        return 0.15 + 0.7 * (double) ((index * 37) % ExpectedParameters::numAudio) / ExpectedParameters::numAudio;
    }

    double savedValue (const ExpectedParameter& parameter, int index)
    {
        if (parameter.kind == ExpectedParameter::Kind::toggle)
            return 1.0 - parameter.defaultValue;

        return parameter.normalise (parameter.plainOnGridAt (fractionFor (index)));
    }

    double changedValue (const ExpectedParameter& parameter, int index)
    {
        if (parameter.kind == ExpectedParameter::Kind::toggle)
            return parameter.defaultValue;

        return parameter.normalise (parameter.plainOnGridAt (1.0 - fractionFor (index)));
    }

    juce::MemoryBlock stateOf (juce::AudioPluginInstance& instance)
    {
        juce::MemoryBlock state;
        instance.getStateInformation (state);
        return state;
    }

    // What differs between two saved states: the plug-in's own values by ID, or else the
    // framework's wrapping around them.
    juce::String differenceBetween (const juce::MemoryBlock& before, const juce::MemoryBlock& after)
    {
        const auto a = HostedState::ownStateIn (before);
        const auto b = HostedState::ownStateIn (after);

        if (a == nullptr || b == nullptr)
            return "no state block in one of them";

        juce::StringArray differing;

        for (int i = 0; i < a->getNumAttributes(); ++i)
        {
            const auto& name = a->getAttributeName (i);

            if (a->getAttributeValue (i) != b->getStringAttribute (name, "(none)"))
                differing.add (name + " " + a->getAttributeValue (i) + " -> " + b->getStringAttribute (name, "(none)"));
        }

        for (int i = 0; i < b->getNumAttributes(); ++i)
            if (! a->hasAttribute (b->getAttributeName (i)))
                differing.add (b->getAttributeName (i) + " (none) -> " + b->getAttributeValue (i));

        if (differing.isEmpty())
            return "the plug-in's values are the same, the framework's wrapping differs (" + juce::String ((int) before.getSize())
                + " and " + juce::String ((int) after.getSize()) + " bytes)";

        return differing.joinIntoString (", ");
    }
}

void checkStateRoundTrip (CheckContext& context)
{
    auto instance = context.createHostedInstance();

    if (instance == nullptr)
        return;

    const auto& parameters = instance->getParameters();
    const auto& expected = ExpectedParameters::own();

    if (parameters.size() != ExpectedParameters::numHostVisible)
        return context.expect (false, "the plug-in shows " + juce::String (parameters.size()) + " parameters");

    // Recalling a slot changes the audio parameters inside the host's own parameter change, and
    // the framework tells the host nothing of changes made there. The edit controller then holds
    // stale values and drops a later edit to the value it believes is current, so every edit
    // here goes through another value first; one that cannot turn a slot switch on.
    const auto set = [&] (int index, double value)
    {
        auto& parameter = *parameters[index];
        parameter.setValueNotifyingHost (value >= 0.5 ? 0.0f : (float) value + 0.25f);
        parameter.setValueNotifyingHost ((float) value);
    };
    const int firstSlot = ExpectedParameters::numAudio;
    const int bypass = ExpectedParameters::numOwn;

    // The plug-in tells the host a recall's values from its own message thread, which here is not
    // the host's. The framework's hosting keeps a value told from another thread back and hands it
    // to the plug-in once more at its next flush (a timer, or before it saves or restores a state),
    // so a host edit made before that flush would be undone by the late copy. A user's next click
    // comes long after it; this check edits within microseconds. So it waits until the host holds
    // every value and switch of the plug-in's (reading the state flushes), then flushes once more.
    const auto turnSlotOn = [&] (int slot)
    {
        set (firstSlot + slot, 1.0);

        const auto told = HostedState::waitUntilHostHoldsAll (*instance);
        context.expect (told,
                        "the host never heard the values after slot " + juce::String (slot + 1) + " was recalled: "
                            + (HostedState::differences (*instance).joinIntoString (", ") + " "
                               + HostedState::switchDifferences (*instance).joinIntoString (", ")));
        stateOf (*instance);
    };

    // Turning a slot switch on recalls its preset and silently turns the others off, so the
    // slots go first: all off (which recalls nothing), then slot 5 on, then the audio values.
    for (int slot = 0; slot < ExpectedParameters::numSlots; ++slot)
        set (firstSlot + slot, 0.0);

    turnSlotOn (4);

    std::vector<double> saved;

    for (int i = 0; i < ExpectedParameters::numAudio; ++i)
        saved.push_back (savedValue (expected[(size_t) i], i));

    for (int slot = 0; slot < ExpectedParameters::numSlots; ++slot)
        saved.push_back (slot == 4 ? 1.0 : 0.0);

    saved.push_back (1.0);

    for (int i = 0; i < ExpectedParameters::numAudio; ++i)
        set (i, saved[(size_t) i]);

    set (bypass, 1.0);

    const auto state = stateOf (*instance);
    context.expect (! state.isEmpty(), "the saved state is empty");

    // Everything different: another slot (which recalls its preset), other values, bypass off.
    set (firstSlot + 4, 0.0);
    turnSlotOn (1);

    for (int i = 0; i < ExpectedParameters::numAudio; ++i)
        set (i, changedValue (expected[(size_t) i], i));

    set (bypass, 0.0);
    context.expect (stateOf (*instance) != state, "changing every parameter leaves the saved state the same");

    instance->setStateInformation (state.getData(), (int) state.getSize());

    for (int i = 0; i < ExpectedParameters::numHostVisible; ++i)
    {
        const auto name = i == bypass ? juce::String ("host bypass") : juce::String (expected[(size_t) i].name);
        const auto actual = static_cast<juce::AudioProcessorParameter&> (*parameters[i]).getValue();
        context.expectNear (actual, saved[(size_t) i], 1.0e-5, "parameter " + juce::String (i) + " (" + name + ") after restore");
    }

    const auto again = stateOf (*instance);
    context.expect (again == state, "saving right after the restore gives another state: " + differenceBetween (state, again));
}
