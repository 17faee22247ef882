/*
 * Tests XmlShape::isWellFormed on sample strings. It accepts a document that has exactly one root
 * element, optionally preceded by a declaration and surrounded by comments, and containing CDATA
 * or numeric and predefined entity references. It rejects truncation, unquoted or unspaced
 * attributes, raw '<' in values, unknown or empty references, mismatched tags, a second root,
 * trailing text, a DOCTYPE, processing instructions inside elements, and bad names. The second
 * argument bounds the element count, while nesting depth is capped at 32 separately.
 */
#include <gtest/gtest.h>

#include "presets/XmlShape.h"

TEST (XmlShape, AcceptsWellFormedElementsOnly)
{
    const std::pair<const char*, bool> cases[] = {
        { "<?xml version=\"1.0\" encoding=\"UTF-8\"?> <Delay Upper_Time=\"500.0\" preset_8=\"1\"/>", true },
        { "<Delay/>", true },
        { "<Delay a='1' b = \"2\" ></Delay >", true },
        { "<!-- saved --><A x=\"&amp;&lt;&#65;&#x41;\"><B/>text &gt; <![CDATA[<raw>]]><C></C></A> <!-- end -->", true },
        { "<caf\xc3\xa9/>", true },
        { "", false },
        { "just text", false },
        { "<Delay", false },
        { "<Delay a=\"1\"", false },
        { "<Delay a=1/>", false },
        { "<Delay a=\"1\"b=\"2\"/>", false },
        { "<Delay a=\"<\"/>", false },
        { "<Delay>&nbsp;</Delay>", false },
        { "<Delay a=\"&#;\"/>", false },
        { "<Delay></Dela>", false },
        { "<Delay></Delays>", false },
        { "<Delay><A></Delay>", false },
        { "<Delay/><Second/>", false },
        { "<Delay/> trailing", false },
        { "<!DOCTYPE d [<!ENTITY a \"b\">]><Delay/>", false },
        { "<Delay><?pi?></Delay>", false },
        { "<Delay><!-- open</Delay>", false },
        { "< Delay/>", false },
        { "<1Delay/>", false },
    };

    for (const auto& [text, expected] : cases)
        EXPECT_EQ (XmlShape::isWellFormed (juce::String (juce::CharPointer_UTF8 (text)), 256), expected) << text;
}

TEST (XmlShape, BoundsNestingAndElementCount)
{
    const auto nested = [] (int levels)
    { return juce::String::repeatedString ("<a>", levels) + juce::String::repeatedString ("</a>", levels); };

    EXPECT_TRUE (XmlShape::isWellFormed (nested (32), 256));
    // Depth 33 fails even with a count limit of 256, and 100000 levels are rejected as well.
    EXPECT_FALSE (XmlShape::isWellFormed (nested (33), 256));
    EXPECT_FALSE (XmlShape::isWellFormed (nested (100000), 256));

    const auto children = [] (int count) { return "<r>" + juce::String::repeatedString ("<c/>", count) + "</r>"; };
    // The root plus 255 children makes 256 elements, exactly the limit; one more child is
    // rejected.
    EXPECT_TRUE (XmlShape::isWellFormed (children (255), 256));
    EXPECT_FALSE (XmlShape::isWellFormed (children (256), 256));
}
