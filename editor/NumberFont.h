#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The digit font of the two readouts (VT323), made once and shared by every editor in the
// process. Callers copy it and set their own height on the copy.
class NumberFont : public juce::LookAndFeel_V4
{
public:
    ~NumberFont() override = default;

    static const juce::Font& getFont();
};
