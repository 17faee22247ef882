#include "HostedState.h"

#include "ExpectedParameters.h"
#include "MessageLoop.h"

#include <cmath>

std::unique_ptr<juce::XmlElement> HostedState::ownStateOf (juce::AudioPluginInstance& instance)
{
    juce::MemoryBlock hostState;
    instance.getStateInformation (hostState);

    const auto wrapper = juce::AudioProcessor::getXmlFromBinary (hostState.getData(), (int) hostState.getSize());

    if (wrapper == nullptr)
        return nullptr;

    const auto* component = wrapper->getChildByName ("IComponent");
    juce::MemoryBlock componentState;

    if (component == nullptr || ! componentState.fromBase64Encoding (component->getAllSubText()))
        return nullptr;

    return juce::AudioProcessor::getXmlFromBinary (componentState.getData(), (int) componentState.getSize());
}

namespace
{
    bool holdsHostValues (juce::AudioPluginInstance& instance, const std::vector<std::string>& ids)
    {
        const auto state = HostedState::ownStateOf (instance);

        if (state == nullptr)
            return false;

        for (const auto& id : ids)
        {
            const auto index = ExpectedParameters::hostIndexOf (id);

            if (index < 0 || index >= ExpectedParameters::numAudio)
                return false;

            const auto& parameter = ExpectedParameters::own()[(size_t) index];
            const auto inHost =
                parameter.normalise (parameter.plainOnGridAt ((double) instance.getParameters()[index]->getValue()));
            const auto inPlugin = parameter.normalise (state->getDoubleAttribute (juce::String (id)));

            if (! (std::abs (inHost - inPlugin) <= 1.0e-4))
                return false;
        }

        return true;
    }
}

bool HostedState::waitUntilPluginHolds (juce::AudioPluginInstance& instance, const std::vector<std::string>& ids)
{
    return MessageLoop::runUntil ([&] { return holdsHostValues (instance, ids); }, MessageLoop::generousLimitMilliseconds);
}
