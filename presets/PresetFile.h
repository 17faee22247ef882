#pragma once

#include <juce_core/juce_core.h>

#include <array>

// Reading and writing preset files (".kvndd"): one JSON array of 41 numbers in
// preset value order, in the JSON writer's multi-line layout.
namespace PresetFile
{
    // The file's top-level JSON value, or void when it is empty, unreadable, not JSON,
    // or shaped so that it cannot be a preset and would strain the JSON reader
    // (nesting deeper than a few levels, a minus sign not followed by a digit, or
    // larger than any preset file could reasonably be).
    juce::var read (const juce::File& file);

    // The same for the content of a stream, read as a file's text is read (a byte-order mark
    // picks UTF-16, anything else is UTF-8).
    juce::var read (juce::InputStream& content);

    // The same for text already in memory.
    juce::var parse (const juce::String& text);

    // The exact text a preset file holds for these values.
    juce::String toText (const juce::Array<juce::var>& values);

    // The 41 values as the double array that toText and makePreset take.
    juce::Array<juce::var> toArray (const std::array<float, 41>& values);

    // Rewrites the file from its start with the values' text; a file that cannot be
    // opened or written stays as it was, silently.
    void write (const juce::File& file, const juce::Array<juce::var>& values);

    constexpr juce::int64 maximumFileSize = 1 << 20;
}
