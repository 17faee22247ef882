#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class AmbrelAudioProcessor;
class MsTimeButtonComponent;
class TempoTimeButtonComponent;
class TripletTimeButtonComponent;

// The time mode column: TRIP, STEP and MS from top to bottom, each button with its caption just
// above it, right-aligned in the column.
class TimeTypeSwitcherComponent : public juce::Component
{
public:
    TimeTypeSwitcherComponent (AmbrelAudioProcessor* processor, bool upper);
    ~TimeTypeSwitcherComponent() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    juce::Label msCaption, stepCaption, tripCaption;
    std::unique_ptr<juce::Drawable> offImage;
    std::unique_ptr<juce::Drawable> onImage;
    // Declared after the pictures, so they go first.
    std::unique_ptr<MsTimeButtonComponent> msButton;
    std::unique_ptr<TempoTimeButtonComponent> stepButton;
    std::unique_ptr<TripletTimeButtonComponent> tripletButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TimeTypeSwitcherComponent)
};
