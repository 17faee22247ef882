#pragma once

#include <juce_core/juce_core.h>

// The XML text inside a state block of the framework's container format ("VC2!", a
// little-endian text length, the text, a zero byte).
namespace StateBlockText
{
    // The text, ending at the length field, the block's end or a zero byte, whichever
    // comes first; empty when the block is not such a container, or its text is not
    // well-formed UTF-8 or is shaped to make the framework's XML reader run away
    // (document type declarations, unknown entities, hundreds of elements).
    juce::String read (const void* data, int sizeInBytes);
}
