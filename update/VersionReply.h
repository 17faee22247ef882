#pragma once

#include <juce_core/juce_core.h>

// What the update check makes of the server's answer. Only a reply with status 200 whose body,
// white space around it removed, is a plain version number higher than ours announces a new
// version: error pages, empty bodies, stray line breaks and older versions announce nothing.
namespace VersionReply
{
    // More than this is no version file; the check reads at most one byte beyond it.
    constexpr int maxBodyBytes = 4096;
    constexpr int maxVersionLength = 32;

    // Digits in groups separated by single dots ("1", "1.0.12"), at most maxVersionLength long.
    bool isVersionNumber (const juce::String& text);

    // Negative, zero or positive as a is lower than, equal to or higher than b, group by group
    // and numerically ("1.10" > "1.9"; "1.0" == "1.0.0"). Both must be version numbers.
    int compareVersions (const juce::String& a, const juce::String& b);

    bool announcesNewerVersion (int statusCode, const juce::MemoryBlock& body, const juce::String& ourVersion);
}
