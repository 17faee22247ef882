#include "VersionReply.h"

namespace
{
    bool isDigit (juce::juce_wchar c) noexcept
    {
        return c >= '0' && c <= '9';
    }

    bool isBlank (char c) noexcept
    {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n';
    }

    // Group values compared as digit strings, so that no group can overflow a number type.
    int compareGroups (const juce::String& a, const juce::String& b)
    {
        const auto x = a.trimCharactersAtStart ("0");
        const auto y = b.trimCharactersAtStart ("0");

        if (x.length() != y.length())
            return x.length() < y.length() ? -1 : 1;

        return x.compare (y);
    }
}

namespace VersionReply
{
    bool isVersionNumber (const juce::String& text)
    {
        if (text.isEmpty() || text.length() > maxVersionLength)
            return false;

        bool previousWasDigit = false;

        for (const auto c : text)
        {
            if (c == '.' && previousWasDigit)
                previousWasDigit = false;
            else if (isDigit (c))
                previousWasDigit = true;
            else
                return false;
        }

        return previousWasDigit;
    }

    int compareVersions (const juce::String& a, const juce::String& b)
    {
        const auto groupsA = juce::StringArray::fromTokens (a, ".", {});
        const auto groupsB = juce::StringArray::fromTokens (b, ".", {});

        for (int i = 0; i < juce::jmax (groupsA.size(), groupsB.size()); ++i)
        {
            // A missing group counts as 0: "1.0" is "1.0.0".
            const auto order = compareGroups (groupsA[i], groupsB[i]);

            if (order != 0)
                return order < 0 ? -1 : 1;
        }

        return 0;
    }

    bool announcesNewerVersion (int statusCode, const juce::MemoryBlock& body, const juce::String& ourVersion)
    {
        if (statusCode != 200 || body.getSize() > (size_t) maxBodyBytes)
            return false;

        const auto* bytes = static_cast<const char*> (body.getData());
        size_t start = 0, end = body.getSize();

        while (start < end && isBlank (bytes[start]))
            ++start;

        while (end > start && isBlank (bytes[end - 1]))
            --end;

        // Nothing but blanks is no version; the text is not even made from it (the framework's
        // string reads the first byte of a range even when the range is empty).
        if (start == end)
            return false;

        // Checked byte by byte before it becomes text: a zero byte or any other stray byte
        // inside the version makes it no version.
        for (auto i = start; i < end; ++i)
            if (! (isDigit ((juce::juce_wchar) bytes[i]) || bytes[i] == '.'))
                return false;

        const auto version = juce::String (bytes + start, end - start);

        return isVersionNumber (version) && isVersionNumber (ourVersion) && compareVersions (version, ourVersion) > 0;
    }
}
