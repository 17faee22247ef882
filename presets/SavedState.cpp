// The state block the host stores with a project: the framework's XML container
// ("VC2!", text length, UTF-8 text, zero byte) around one element "Delay".

#include "../processor/PluginProcessor.h"
#include "StateBlockText.h"

#include <cmath>

namespace
{
    // A float attribute as the parameter's plain value: missing or wordless text is 0.
    // Returns false for a value that is no finite single-precision number.
    bool readPlainValue (const juce::XmlElement& xml, const juce::String& name, float& plain)
    {
        const auto value = (float) xml.getDoubleAttribute (name, 0.0);

        if (! std::isfinite (value))
            return false;

        plain = value;
        return true;
    }

    void setQuietly (juce::AudioProcessorParameter& parameter, float normalised)
    {
        parameter.setValue (normalised);
    }
}

void AmbrelAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    juce::XmlElement xml ("Delay");

    for (size_t position = 0; position < parameterIds.size(); ++position)
    {
        const auto& id = parameterIds[position];
        auto* parameter = parametersInIdOrder.at (position);

        if (auto* floatParameter = dynamic_cast<juce::AudioParameterFloat*> (parameter))
            xml.setAttribute (id, (double) floatParameter->get());
        else if (auto* boolParameter = dynamic_cast<juce::AudioParameterBool*> (parameter))
            xml.setAttribute (id, boolParameter->get() ? 1 : 0);
    }

    // By position, not by ID: the switch of slot 1 is "preset_9" but is stored as "preset_8".
    for (size_t k = 0; k < presetSwitches->size(); ++k)
        xml.setAttribute ("preset_" + juce::String (k), (*presetSwitches)[k]->get() ? 1 : 0);

    xml.setAttribute ("sizechanger", (double) sizeChangerParam->get());

    copyXmlToBinary (xml, destData);
}

void AmbrelAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    const auto noSendMeanwhile = recallAnnouncer.holdSendsWhileRestoring();

    const auto text = StateBlockText::read (data, sizeInBytes);

    if (text.isEmpty())
        return;

    const auto xml = juce::parseXML (text);

    if (xml == nullptr)
        return;

    // Restoring notifies nobody: the slot listener must not apply a preset, and the
    // switches come back exactly as they were stored.
    if (xml->hasTagName ("Delay"))
    {
        for (size_t position = 0; position < parameterIds.size(); ++position)
        {
            const auto& id = parameterIds[position];
            auto* parameter = parametersInIdOrder.at (position);

            if (auto* floatParameter = dynamic_cast<juce::AudioParameterFloat*> (parameter))
            {
                float plain = 0.0f;

                if (readPlainValue (*xml, id, plain))
                    setQuietly (*floatParameter, floatParameter->convertTo0to1 (plain));
            }
            else if (parameter != nullptr)
            {
                setQuietly (*parameter, xml->getBoolAttribute (id) ? 1.0f : 0.0f);
            }
        }

        for (size_t k = 0; k < presetSwitches->size(); ++k)
            setQuietly (*(*presetSwitches)[k], xml->getBoolAttribute ("preset_" + juce::String (k)) ? 1.0f : 0.0f);

        // The listener heard none of it, yet the EQ must play the shape and band just restored,
        // and a reopened project's first block the responses its types select.
        for (auto which : bothLines)
            selectEq (which);

        placeResponsesBeforeFirstBlock ({ Line::upper, Line::lower });
        typeChangeBursts.built();

        // An open editor shows the restored values from the message thread, without a notification.
        restoreNotice.restored();

        // Values still waiting to be told to the host are stale now; the host gives its edit
        // controller this state itself.
        recallAnnouncer.stateRestored();
    }

    float size = 0.0f;

    if (readPlainValue (*xml, "sizechanger", size) && size != sizeChangerParam->get())
    {
        const auto normalised = sizeChangerParam->convertTo0to1 (size);
        auto& sizeParameter = static_cast<juce::AudioProcessorParameter&> (*sizeChangerParam);
        sizeParameter.setValue (normalised);
        sizeParameter.sendValueChangedMessageToListeners (normalised);
    }
}
