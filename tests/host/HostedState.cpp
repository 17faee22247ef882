/*
 * Pulls the plug-in's own XML element out of the state the hosted instance saves and compares it
 * with the values the host's parameters show. ownStateOf asks the instance for its state and hands
 * it to ownStateIn, which unwraps two layers of binary XML. differences and switchDifferences each
 * read a fresh element, and the two wait functions rerun them under the message loop until both
 * come back empty.
 */
#include "HostedState.h"

#include "ExpectedParameters.h"
#include "MessageLoop.h"

#include <algorithm>
#include <cmath>

std::unique_ptr<juce::XmlElement> HostedState::ownStateOf (juce::AudioPluginInstance& instance)
{
    juce::MemoryBlock hostState;
    instance.getStateInformation (hostState);
    return ownStateIn (hostState);
}

std::unique_ptr<juce::XmlElement> HostedState::ownStateIn (const juce::MemoryBlock& hostState)
{
    // The outer block is binary XML; its IComponent child holds the component's stream as base64
    // text, which is decoded and read as binary XML again.
    const auto wrapper = juce::AudioProcessor::getXmlFromBinary (hostState.getData(), (int) hostState.getSize());

    if (wrapper == nullptr)
        return nullptr;

    const auto* component = wrapper->getChildByName ("IComponent");
    juce::MemoryBlock componentState;

    // A missing child or undecodable base64 gives nullptr, as a missing wrapper does.
    if (component == nullptr || ! componentState.fromBase64Encoding (component->getAllSubText()))
        return nullptr;

    return juce::AudioProcessor::getXmlFromBinary (componentState.getData(), (int) componentState.getSize());
}

juce::StringArray HostedState::differences (juce::AudioPluginInstance& instance, const std::vector<std::string>& ids)
{
    const auto state = ownStateOf (instance);

    if (state == nullptr)
        return { "no state block" };

    const auto& parameters = instance.getParameters();
    const auto& expected = ExpectedParameters::own();
    juce::StringArray result;

    // An unknown or non-audio name is reported, but the comparison still runs for the rest; the
    // loop below never matches it.
    for (const auto& id : ids)
        if (const auto index = ExpectedParameters::hostIndexOf (id); index < 0 || index >= ExpectedParameters::numAudio)
            result.add (juce::String (id) + " is no audio parameter");

    for (int i = 0; i < ExpectedParameters::numAudio; ++i)
    {
        const auto& parameter = expected[(size_t) i];

        // An empty list compares every audio parameter.
        if (! ids.empty() && std::find (ids.begin(), ids.end(), parameter.id) == ids.end())
            continue;

        const auto inPlugin = parameter.normalise (state->getDoubleAttribute (juce::String (parameter.id)));
        // The host's normalised value is first put on the parameter's plain grid, so both sides
        // are normalised from a value the plug-in could store.
        const auto inHost = parameter.normalise (parameter.plainOnGridAt ((double) parameters[i]->getValue()));

        // Written as a negated <= so that a NaN on either side counts as a difference.
        if (! (std::abs (inHost - inPlugin) <= 1.0e-4))
            result.add (juce::String (parameter.id) + " " + juce::String (inHost, 4) + "/" + juce::String (inPlugin, 4));
    }

    return result;
}

juce::StringArray HostedState::switchDifferences (juce::AudioPluginInstance& instance)
{
    const auto state = ownStateOf (instance);

    if (state == nullptr)
        return { "no state block" };

    const auto& parameters = instance.getParameters();
    juce::StringArray result;

    // Host index 41 + r is slot r + 1, stored by position as "preset_" 8 - r.
    for (int r = 0; r < ExpectedParameters::numSlots; ++r)
    {
        const auto inPlugin = state->getBoolAttribute ("preset_" + juce::String (ExpectedParameters::numSlots - 1 - r));
        // A host value of 0.5 or more counts as on.
        const auto inHost = parameters[ExpectedParameters::numAudio + r]->getValue() >= 0.5f;

        if (inHost != inPlugin)
            result.add ("Preset " + juce::String (r + 1) + " " + juce::String ((int) inHost) + "/"
                        + juce::String ((int) inPlugin));
    }

    return result;
}

bool HostedState::waitUntilHostHoldsAll (juce::AudioPluginInstance& instance)
{
    // Each poll asks the instance to save its state again, so the check follows whatever the
    // plug-in has changed since the last one.
    return MessageLoop::runUntil ([&] { return differences (instance).isEmpty() && switchDifferences (instance).isEmpty(); },
                                  MessageLoop::generousLimitMilliseconds);
}

bool HostedState::waitUntilPluginHolds (juce::AudioPluginInstance& instance, const std::vector<std::string>& ids)
{
    return MessageLoop::runUntil ([&] { return differences (instance, ids).isEmpty(); }, MessageLoop::generousLimitMilliseconds);
}
