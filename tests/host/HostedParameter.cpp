/*
 * Finds the plug-in's parameter by string ID in the expected list, then the host parameter with
 * its VST3 ID, and sets it to that parameter's normalisation of the plain value.
 */
#include "HostedParameter.h"

#include "ExpectedParameters.h"

bool HostedParameter::setPlain (juce::AudioPluginInstance& instance, const std::string& id, double plainValue)
{
    const auto& expected = ExpectedParameters::own();
    const auto vst3Id = juce::String (ExpectedParameters::vst3IdFor (id));

    for (const auto& parameter : expected)
    {
        if (parameter.id != id)
            continue;

        for (auto* hostParameter : instance.getParameters())
        {
            if (auto* hosted = dynamic_cast<juce::HostedAudioProcessorParameter*> (hostParameter))
            {
                if (hosted->getParameterID() == vst3Id)
                {
                    hosted->setValueNotifyingHost ((float) parameter.normalise (plainValue));
                    return true;
                }
            }
        }
    }

    // Also false when the ID is not in the expected list.
    return false;
}
