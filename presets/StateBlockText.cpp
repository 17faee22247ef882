#include "StateBlockText.h"

#include "XmlShape.h"

#include <algorithm>
#include <cstring>

namespace
{
    constexpr int headerSize = 8;
    constexpr juce::uint32 xmlMagic = 0x21324356; // "VC2!"

    // Our blocks hold one element; a foreign block with hundreds is not worth reading.
    constexpr int maximumElements = 256;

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

            if ((lead & 0xe0) == 0xc0)
            {
                extra = 1;
                minimum = 0x80;
                c = lead & 0x1fu;
            }
            else if ((lead & 0xf0) == 0xe0)
            {
                extra = 2;
                minimum = 0x800;
                c = lead & 0x0fu;
            }
            else if ((lead & 0xf8) == 0xf0)
            {
                extra = 3;
                minimum = 0x10000;
                c = lead & 0x07u;
            }
            else
                return false;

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

}

juce::String StateBlockText::read (const void* data, int sizeInBytes)
{
    const auto text = xmlTextOf (data, sizeInBytes);

    if (text.isEmpty() || ! XmlShape::isWellFormed (text, maximumElements))
        return {};

    return text;
}
