#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The caption font (Montserrat SemiBold), made once and shared by every editor in the process.
// Callers copy it and set their own height on the copy.
class SpecialFont : public juce::LookAndFeel_V4
{
public:
    ~SpecialFont() override = default;

    static const juce::Font& getFont();
};
