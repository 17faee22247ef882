#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class AmbrelAudioProcessor;
class TimeKnobComponent;
class TimeLabelComponent;
class TimeTypeSwitcherComponent;

// A line's delay time section: the knob pair, the readout above it and the mode column.
class TimeBlockComponent : public juce::Component
{
public:
    TimeBlockComponent (AmbrelAudioProcessor* processor, bool upper);
    ~TimeBlockComponent() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    std::unique_ptr<TimeKnobComponent> timeKnob;
    std::unique_ptr<TimeLabelComponent> timeReadout;
    std::unique_ptr<TimeTypeSwitcherComponent> modeSwitcher;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TimeBlockComponent)
};
