#pragma once

#include <juce_core/juce_core.h>

// A strict check that text is one well-formed XML element, optionally behind an XML
// declaration: names, quoted attribute values, text, comments, CDATA and matching end
// tags, "&" only before a predefined entity or a character reference, no document type
// declaration and no processing instructions. The framework's XML reader is lenient
// and, fed malformed text, can recurse without bound or loop without end; it only
// ever sees text that passes this check.
class XmlShape
{
public:
    static bool isWellFormed (const juce::String& text, int maximumElements);

private:
    explicit XmlShape (const juce::String& text, int maximumElements);

    bool document();
    bool element (juce::String::CharPointerType& name);
    bool content();
    bool attributeValue();
    bool entity();
    bool name (juce::String::CharPointerType& start);
    bool skipPast (const char* terminator);
    bool startsWith (const char* literal) const;
    void skipWhitespace() noexcept;

    juce::String::CharPointerType t;
    int elementsLeft;
    int depth = 0;
};
