/*
 * Declares the feedback section, which owns its two blocks through unique pointers and only places
 * them. Both blocks bind to the line chosen by the flag.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class AmbrelAudioProcessor;
class DryWetknobComponent;
class FeedbackKnobComponent;

// The feedback section of a line panel: "FEED" above "DELAY WET".
class DelayFeedbackBlockComponent : public juce::Component
{
public:
    // The processor and flag are passed straight to both blocks.
    DelayFeedbackBlockComponent (AmbrelAudioProcessor* processor, bool upper);
    ~DelayFeedbackBlockComponent() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    std::unique_ptr<FeedbackKnobComponent> feedbackBlock;
    std::unique_ptr<DryWetknobComponent> delayWetBlock;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DelayFeedbackBlockComponent)
};
