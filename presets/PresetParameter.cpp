/*
 * Moves preset values between a PresetParameter's fields and the processor's parameters, both
 * walked in preset value order. setPreset pushes the stored values out, resetPreset captures the
 * live ones, and makeJSONformat lists them for a file.
 */
#include "PresetParameter.h"

#include "PresetValueOrder.h"
#include "../processor/PluginProcessor.h"

#include <type_traits>

void PresetParameter::setPreset()
{
    // May run on the audio thread (host automation of a slot switch): nothing here allocates.
    const auto parameters = PresetValueOrder::parametersOf (*processor);
    const auto values = PresetValueOrder::valuesOf (*this);

    // Values are stored in preset value order but applied in applicationOrder. Each position
    // indexes both arrays alike.
    for (auto position : PresetValueOrder::applicationOrder)
        applyValue (*parameters[(size_t) position], values[(size_t) position]);
}

void PresetParameter::applyValue (juce::AudioProcessorParameter& parameter, float value)
{
    const auto before = parameter.getValue();
    parameter.setValue (value);

    // Listeners hear only a change the parameter actually took; setting an equal value stays
    // silent.
    if (parameter.getValue() != before)
        parameter.sendValueChangedMessageToListeners (value);
}

juce::Array<juce::var> PresetParameter::makeJSONformat() const
{
    juce::Array<juce::var> values;

    for (auto* parameter : PresetValueOrder::parametersOf (*processor))
        values.add ((double) parameter->getValue());

    return values;
}

void PresetParameter::resetPreset()
{
    const auto parameters = PresetValueOrder::parametersOf (*processor);
    size_t position = 0;

    PresetValueOrder::forEachField (*this,
                                    [&] (auto& field)
                                    {
                                        // Field n takes parameter n's current normalised value; a
                                        // bool field is true for any nonzero value.
                                        const auto value = parameters[position++]->getValue();

                                        if constexpr (std::is_same_v<std::decay_t<decltype (field)>, bool>)
                                            field = value != 0.0f;
                                        else
                                            field = value;
                                    });
}
