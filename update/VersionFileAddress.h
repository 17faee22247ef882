#pragma once

#include <juce_core/juce_core.h>

// Where the update check asks for the current version: the build setting (cmake/MakerSettings.cmake),
// empty when the maker configured no update server.
juce::String versionFileAddress();
