#pragma once

#include "editor/WebPageLauncher.h"

#include <vector>

// Stands in for the browser: remembers every address it was asked to open.
class RecordingLauncher : public WebPageLauncher
{
public:
    void open (const juce::String& address) const override { opened.push_back (address); }

    mutable std::vector<juce::String> opened;
};
