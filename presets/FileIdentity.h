#pragma once

#include <juce_core/juce_core.h>

// Whether two paths name one file, however each is spelt.
namespace FileIdentity
{
    // True when both paths reach the same file: through links, "." or "..", a second mount of a
    // folder, a hard link, or another letter case on a file system that folds case. Where a file
    // is missing, the one the next write through either path would make: the same folder and a
    // name that folder's file system takes for the same. A path that cannot be resolved matches
    // only its own spelling.
    bool isSameFile (const juce::File& first, const juce::File& second);
}
