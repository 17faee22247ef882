// The processor's operations between JSON arrays and preset records.

#include "../processor/PluginProcessor.h"
#include "PresetParameter.h"
#include "PresetValueOrder.h"

#include <cmath>
#include <cstdio>
#include <type_traits>

PresetParameter* AmbrelAudioProcessor::makePreset (juce::Array<juce::var> values)
{
    auto* preset = new PresetParameter();
    preset->processor = this;
    int position = 0;

    // Positions past the end of a short array read as 0 rather than past the array.
    PresetValueOrder::forEachField (*preset,
                                    [&] (auto& field)
                                    {
                                        const auto element = values[position++];

                                        if constexpr (std::is_same_v<std::decay_t<decltype (field)>, bool>)
                                            field = static_cast<bool> (element);
                                        else
                                            field = (float) static_cast<double> (element);
                                    });

    return preset;
}

bool AmbrelAudioProcessor::checkPreset (juce::var parsed)
{
    const auto* array = parsed.getArray();

    if (array == nullptr || array->size() != PresetValueOrder::size)
        return false;

    for (const auto& element : *array)
    {
        float scanned = 0.0f;

        if (std::sscanf (juce::JSON::toString (element).toRawUTF8(), "%f", &scanned) != 1)
            return false;

        // A number too large for a float would reach the parameters as infinity.
        if (! std::isfinite ((float) static_cast<double> (element)))
            return false;
    }

    return true;
}
