#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>
#include <string>

class ScrollKnobComponent;

// A "LEVEL" or "RATE" knob of the EQ or the auto-pan section over its ring of ticks.
class LevelRateKnobComponent : public juce::Component
{
public:
    // `parameter` outlives the block.
    LevelRateKnobComponent (std::string caption, juce::AudioParameterFloat* parameter);
    ~LevelRateKnobComponent() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    std::unique_ptr<juce::Drawable> knobImage;
    std::unique_ptr<juce::Drawable> dialImage;
    std::unique_ptr<ScrollKnobComponent> knob;
    juce::Label captionLabel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LevelRateKnobComponent)
};
