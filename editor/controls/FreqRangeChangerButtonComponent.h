#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class AmbrelAudioProcessor;
class PointFrameComponent;

// "FREQ": the six-band selector of the line's EQ sweep over its dial, with the dot that shows
// where the sweep is.
class FreqRangeChangerButtonComponent : public juce::Component
{
public:
    FreqRangeChangerButtonComponent (AmbrelAudioProcessor* processor, bool upper);
    ~FreqRangeChangerButtonComponent() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    std::unique_ptr<juce::Drawable> dialImage;
    std::unique_ptr<PointFrameComponent> freqSelector;
    juce::Label captionLabel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FreqRangeChangerButtonComponent)
};
