// The state block the host stores with a project: the framework's XML container
// ("VC2!", text length, UTF-8 text, zero byte) around one element "Delay".

#include "../processor/PluginProcessor.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
    constexpr int headerSize = 8;
    constexpr juce::uint32 xmlMagic = 0x21324356; // "VC2!"

    // Our blocks hold one element. The framework's XML reader recurses once per level
    // of nesting and expands entities of a document type declaration recursively, so
    // text that could drive either too far is not ours and is left alone.
    constexpr int maximumElements = 256;

    bool isSafeToParse (const juce::String& text)
    {
        if (text.containsIgnoreCase ("<!DOCTYPE"))
            return false;

        int elements = 0;

        for (auto t = text.getCharPointer(); ! t.isEmpty();)
        {
            if (t.getAndAdvance() != '<')
                continue;

            const auto next = *t.findEndOfWhitespace();

            if (juce::CharacterFunctions::isLetterOrDigit (next) || next == '_' || next == '-' || next == ':'
                || next == '.' || next > 127)
                if (++elements > maximumElements)
                    return false;
        }

        return true;
    }

    // True for well-formed UTF-8 without overlong forms, surrogates or zero characters.
    // The framework's strings take malformed UTF-8 on trust and can then write past
    // the memory they allocated for it.
    bool isStrictUtf8 (const unsigned char* text, size_t size) noexcept
    {
        for (size_t i = 0; i < size;)
        {
            const auto lead = text[i];

            if (lead < 0x80)
            {
                if (lead == 0)
                    return false;

                ++i;
                continue;
            }

            int extra = 0;
            juce::uint32 minimum = 0, c = 0;

            if ((lead & 0xe0) == 0xc0)      { extra = 1; minimum = 0x80;    c = lead & 0x1fu; }
            else if ((lead & 0xf0) == 0xe0) { extra = 2; minimum = 0x800;   c = lead & 0x0fu; }
            else if ((lead & 0xf8) == 0xf0) { extra = 3; minimum = 0x10000; c = lead & 0x07u; }
            else                            return false;

            if (size - i <= (size_t) extra)
                return false;

            for (int n = 1; n <= extra; ++n)
            {
                const auto next = text[i + (size_t) n];

                if ((next & 0xc0) != 0x80)
                    return false;

                c = (c << 6) | (next & 0x3fu);
            }

            if (c < minimum || c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff))
                return false;

            i += (size_t) extra + 1;
        }

        return true;
    }

    // The XML text of a block, or an empty string when the block is not one of the
    // framework's XML blocks or its text is not well-formed UTF-8. The text is copied
    // so that the reader can never run past the end of the host's data.
    juce::String xmlTextOf (const void* data, int sizeInBytes)
    {
        if (data == nullptr || sizeInBytes < headerSize + 1)
            return {};

        const auto* bytes = static_cast<const char*> (data);

        if (juce::ByteOrder::littleEndianInt (bytes) != xmlMagic)
            return {};

        const auto length = (juce::int32) juce::ByteOrder::littleEndianInt (bytes + 4);

        if (length <= 0)
            return {};

        // A zero byte inside the text ends it.
        const auto available = (size_t) juce::jmin (length, sizeInBytes - headerSize);
        const auto* text = bytes + headerSize;
        const auto textSize = (size_t) (std::find (text, text + available, '\0') - text);

        juce::HeapBlock<char> copy (textSize + 4, true);
        std::memcpy (copy.get(), text, textSize);

        if (! isStrictUtf8 (reinterpret_cast<const unsigned char*> (copy.get()), textSize))
            return {};

        return juce::String (juce::CharPointer_UTF8 (copy.get()));
    }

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

    // The parameter created from a position of the ID list.
    juce::AudioProcessorParameter* parameterWithId (const juce::AudioProcessor& processor, const juce::String& id)
    {
        for (auto* parameter : processor.getParameters())
            if (auto* withId = dynamic_cast<juce::AudioProcessorParameterWithID*> (parameter))
                if (withId->paramID == id)
                    return parameter;

        return nullptr;
    }

    void setQuietly (juce::AudioProcessorParameter& parameter, float normalised)
    {
        parameter.setValue (normalised);
    }
}

void AmbrelAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    juce::XmlElement xml ("Delay");

    for (const auto& id : parameterIds)
    {
        auto* parameter = parameterWithId (*this, id);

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
    const auto text = xmlTextOf (data, sizeInBytes);

    if (text.isEmpty() || ! isSafeToParse (text))
        return;

    const auto xml = juce::parseXML (text);

    if (xml == nullptr)
        return;

    // Restoring notifies nobody: the slot listener must not apply a preset, and the
    // switches come back exactly as they were stored.
    if (xml->hasTagName ("Delay"))
    {
        for (const auto& id : parameterIds)
        {
            auto* parameter = parameterWithId (*this, id);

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
