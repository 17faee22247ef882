/*
 * Checks, without building anything, that XML text keeps to a narrow shape: an optional
 * declaration, comments, one root element with quoted attributes, nested elements, CDATA, five
 * named entities and numeric references. A document type declaration or later processing
 * instruction fails, since '!' and '?' cannot start a name. The methods descend from document
 * through element and content, sharing the cursor t, the budget elementsLeft and depth;
 * isWellFormed makes a fresh instance per text.
 */
#include "XmlShape.h"

#include <cstring>

namespace
{
    bool isNameStart (juce::juce_wchar c) noexcept
    {
        // Any character above 127 counts, so every non-ASCII character may start a name.
        return juce::CharacterFunctions::isLetter (c) || c == '_' || c == ':' || c > 127;
    }

    bool isNameChar (juce::juce_wchar c) noexcept
    {
        return isNameStart (c) || juce::CharacterFunctions::isDigit (c) || c == '-' || c == '.';
    }

    // The reader recurses once per level; a few dozen levels are far beyond any state block.
    constexpr int maximumDepth = 32;
}

XmlShape::XmlShape (const juce::String& text, int maximumElements)
    : t (text.getCharPointer()),
      elementsLeft (maximumElements)
{
}

bool XmlShape::isWellFormed (const juce::String& text, int maximumElements)
{
    XmlShape shape (text, maximumElements);
    return shape.document();
}

bool XmlShape::startsWith (const char* literal) const
{
    // Compares only the literal's length; when the text ends sooner the characters differ, so no
    // match reaches past the text.
    return t.compareUpTo (juce::CharPointer_ASCII (literal), (int) std::strlen (literal)) == 0;
}

void XmlShape::skipWhitespace() noexcept
{
    t = t.findEndOfWhitespace();
}

// Moves one character at a time and leaves t just past the terminator; false when the text ends
// first, as for an unclosed comment.
bool XmlShape::skipPast (const char* terminator)
{
    const auto length = (int) std::strlen (terminator);

    for (; ! t.isEmpty(); ++t)
    {
        if (startsWith (terminator))
        {
            t += length;
            return true;
        }
    }

    return false;
}

bool XmlShape::document()
{
    skipWhitespace();

    if (startsWith ("<?xml"))
    {
        // The declaration holds nothing but its pseudo-attributes.
        for (t += 5; ! startsWith ("?>"); ++t)
            if (t.isEmpty() || *t == '<' || *t == '>')
                return false;

        t += 2;
    }

    for (;;)
    {
        skipWhitespace();

        if (! startsWith ("<!--"))
            break;

        t += 4;

        if (! skipPast ("-->"))
            return false;
    }

    auto rootName = t;

    if (! element (rootName))
        return false;

    // Only white space and comments may follow the root element.
    for (;;)
    {
        skipWhitespace();

        if (t.isEmpty())
            return true;

        if (! startsWith ("<!--"))
            return false;

        t += 4;

        if (! skipPast ("-->"))
            return false;
    }
}

bool XmlShape::name (juce::String::CharPointerType& start)
{
    // start is set even when the name fails, and t stops on the first character that cannot
    // continue the name.
    start = t;

    if (! isNameStart (*t))
        return false;

    while (isNameChar (*t))
        ++t;

    return true;
}

bool XmlShape::entity()
{
    ++t; // the "&"

    for (auto* known : { "amp;", "quot;", "apos;", "lt;", "gt;" })
    {
        if (startsWith (known))
        {
            t += (int) std::strlen (known);
            return true;
        }
    }

    if (*t != '#')
        return false;

    ++t;
    const auto hex = *t == 'x' || *t == 'X';

    if (hex)
        ++t;

    int digits = 0;

    // At most seven digits: with an eighth the loop stops at the limit and the reference fails, so
    // "&#1234567;" passes and "&#12345678;" does not.
    for (; digits < 8; ++digits, ++t)
        if (! (hex ? juce::CharacterFunctions::getHexDigitValue (*t) >= 0 : juce::CharacterFunctions::isDigit (*t)))
            break;

    if (digits == 0 || digits == 8 || *t != ';')
        return false;

    ++t;
    return true;
}

bool XmlShape::attributeValue()
{
    const auto quote = *t;

    if (quote != '"' && quote != '\'')
        return false;

    ++t;

    for (;;)
    {
        const auto c = *t;

        // A raw '<' or the end of the text inside the quotes fails; '>' is let through.
        if (c == 0 || c == '<')
            return false;

        if (c == quote)
        {
            ++t;
            return true;
        }

        if (c == '&')
        {
            if (! entity())
                return false;
        }
        else
        {
            ++t;
        }
    }
}

bool XmlShape::element (juce::String::CharPointerType& elementName)
{
    // Each start tag spends one of elementsLeft first, so with a budget of 256 the 257th fails;
    // depth is undone only on success, which suffices because any failure ends the whole check.
    if (*t != '<' || --elementsLeft < 0 || ++depth > maximumDepth)
        return false;

    ++t;

    if (! name (elementName))
        return false;

    const auto nameEnd = t;

    for (;;)
    {
        const auto beforeWhitespace = t;
        skipWhitespace();

        if (startsWith ("/>"))
        {
            t += 2;
            --depth;
            return true;
        }

        if (*t == '>')
        {
            ++t;
            break;
        }

        // Attributes are separated from the name and from each other by white space.
        juce::String::CharPointerType attributeName (t);

        // No white space before this name fails it: in "<a b='1'c='2'>" the c is rejected here.
        if (t == beforeWhitespace || ! name (attributeName))
            return false;

        skipWhitespace();

        if (*t != '=')
            return false;

        ++t;
        skipWhitespace();

        if (! attributeValue())
            return false;
    }

    if (! content())
        return false;

    // The end tag must repeat the name exactly, byte for byte.
    const auto nameBytes = (size_t) (nameEnd.getAddress() - elementName.getAddress());

    if (std::strncmp (t.getAddress(), elementName.getAddress(), nameBytes) != 0)
        return false;

    t = juce::String::CharPointerType (t.getAddress() + nameBytes);

    // Rejects a longer end name: "<ab></abc>" matches "ab", then meets the name character c.
    if (isNameChar (*t))
        return false;

    skipWhitespace();

    if (*t != '>')
        return false;

    ++t;
    --depth;
    return true;
}

bool XmlShape::content()
{
    for (;;)
    {
        const auto c = *t;

        if (c == 0)
            return false;

        if (c == '&')
        {
            if (! entity())
                return false;

            continue;
        }

        if (c != '<')
        {
            ++t;
            continue;
        }

        if (startsWith ("</"))
        {
            // Leaves t on the end tag's name for element to compare.
            t += 2;
            return true;
        }

        if (startsWith ("<!--"))
        {
            t += 4;

            if (! skipPast ("-->"))
                return false;

            continue;
        }

        if (startsWith ("<![CDATA["))
        {
            t += 9;

            if (! skipPast ("]]>"))
                return false;

            continue;
        }

        auto childName = t;

        if (! element (childName))
            return false;
    }
}
