#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>

// What this process holds at one moment, to tell whether opening and closing something many
// times leaves anything behind.
struct ProcessResources
{
    size_t heapBytes = 0; // in use, small blocks and mapped ones
    int threads = 0;
    int openFiles = 0;
    int xWindows = 0; // on the whole X server

    static ProcessResources now();

    juce::String describe() const;
};
