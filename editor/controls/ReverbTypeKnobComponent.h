/*
 * Declares the TYPE block, which owns its dial and knob pictures, its caption and its stepped
 * knob.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class AmbrelAudioProcessor;
class DividedScrollKnobComponent;

// "TYPE": the line's reverb response, one of eight, on a stepped knob.
class ReverbTypeKnobComponent : public juce::Component
{
public:
    ReverbTypeKnobComponent (AmbrelAudioProcessor* processor, bool upper);
    ~ReverbTypeKnobComponent() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    std::unique_ptr<juce::Drawable> dialImage;
    std::unique_ptr<juce::Drawable> knobImage;
    juce::Label captionLabel;
    // Keep this member after the pictures: members are destroyed in reverse order, so moving it up
    // would destroy the face first.
    std::unique_ptr<DividedScrollKnobComponent> knob;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ReverbTypeKnobComponent)
};
