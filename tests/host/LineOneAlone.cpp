/*
 * Makes a hosted instance and sets a fixed list of plain parameter values on it, each through
 * HostedParameter::setPlain, with any ID the host does not show recorded as a failed expectation.
 */
#include "LineOneAlone.h"

#include "CheckContext.h"
#include "HostedParameter.h"

namespace
{
    const std::pair<const char*, double> lineOneAlone[] = {
        { "Main_is_Bypass", 0.0 },  { "Main_Mix", 1.0 },           { "is_Autogain", 0.0 },       { "Upper_is_Bypass", 0.0 },
        { "Upper_is_MS", 1.0 },     { "Upper_Time", 500.0 },       { "Upper_Feed", 0.01 },       { "Upper_Delay_Wet", 1.0 },
        { "Upper_Mix", 1.0 },       { "Upper_Freq_EQShape", 0.0 }, { "Upper_Pan_EQShape", 0.0 }, { "Upper_Ambient", 0.0 },
        { "Lower_is_Bypass", 1.0 }, { "Lower_Mix", 1.0 }
    };
}

std::unique_ptr<juce::AudioPluginInstance> LineOneAlone::create (CheckContext& context, double sampleRate, int blockSize)
{
    auto instance = context.createHostedInstance (sampleRate, blockSize);

    // Without an instance nothing is set and null goes back; a failed setting is recorded but the
    // rest are still set.
    if (instance != nullptr)
        for (const auto& [id, value] : lineOneAlone)
            setPlain (context, *instance, id, value);

    return instance;
}

void LineOneAlone::setPlain (CheckContext& context, juce::AudioPluginInstance& instance, const char* id, double value)
{
    context.expect (HostedParameter::setPlain (instance, id, value), juce::String ("no hosted parameter ") + id);
}
