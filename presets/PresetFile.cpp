#include "PresetFile.h"

namespace
{
    // A preset is one flat array; anything nested deeper is rejected later anyway,
    // and the framework's JSON reader recurses once per level.
    constexpr int maximumNesting = 16;

    // True when the framework's JSON reader can be given this text safely. It walks
    // the text up to the end of the first top-level value, as the reader does.
    bool isSafeToParse (const juce::String& text)
    {
        auto t = text.getCharPointer();
        int depth = 0;

        while (! t.isEmpty())
        {
            const auto c = t.getAndAdvance();

            if (c == '"' || c == '\'')
            {
                // Skip the string; a backslash takes the next character with it.
                while (! t.isEmpty())
                {
                    const auto s = t.getAndAdvance();

                    if (s == c)
                        break;

                    if (s == '\\' && ! t.isEmpty())
                        ++t;
                }
            }
            else if (c == '[' || c == '{')
            {
                if (++depth > maximumNesting)
                    return false;
            }
            else if (c == ']' || c == '}')
            {
                if (--depth <= 0)
                    return true;
            }
            else if (c == '-')
            {
                // The reader takes whatever follows a minus sign as a digit, and runs
                // past the end of the text when nothing follows.
                t = t.findEndOfWhitespace();

                if (! juce::CharacterFunctions::isDigit (*t))
                    return false;
            }
        }

        return true;
    }
}

juce::var PresetFile::parse (const juce::String& text)
{
    if (! isSafeToParse (text))
        return {};

    return juce::JSON::parse (text);
}

juce::var PresetFile::read (const juce::File& file)
{
    if (! file.existsAsFile())
        return {};

    juce::FileInputStream content (file);

    if (! content.openedOk())
        return {};

    return read (content);
}

juce::var PresetFile::read (juce::InputStream& content)
{
    if (content.getTotalLength() > maximumFileSize)
        return {};

    return parse (content.readEntireStreamAsString());
}

juce::String PresetFile::toText (const juce::Array<juce::var>& values)
{
    return juce::JSON::toString (juce::var (values));
}

juce::Array<juce::var> PresetFile::toArray (const std::array<float, 41>& values)
{
    juce::Array<juce::var> array;

    for (auto value : values)
        array.add ((double) value);

    return array;
}

void PresetFile::write (const juce::File& file, const juce::Array<juce::var>& values)
{
    juce::FileOutputStream out (file);
    out.setPosition (0);
    out.truncate();
    out << toText (values);
}
