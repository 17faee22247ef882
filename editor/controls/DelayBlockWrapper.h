#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class AmbrelAudioProcessorEditor;
class AutoPanBlockComopnent;
class BigPanKnobBlockComponent;
class DelayFeedbackBlockComponent;
class DWB_Wrapper;
class EqBlockComponent;
class ReverbBlockComponent;
class TimeBlockComponent;

// The panel of one delay line, with every control of the line in seven sections from left to
// right: time, feedback, EQ, main pan, auto-pan, reverb, and the wet/dry and bypass column.
// Both panels come from this one constructor; the line flag alone decides which parameters
// they bind.
class DelayBlockWrapper : public juce::Component
{
public:
    // `upper`: line 1 ("Upper_" parameters), else line 2 ("Lower_").
    DelayBlockWrapper (AmbrelAudioProcessorEditor* editor, bool upper);
    ~DelayBlockWrapper() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    std::unique_ptr<TimeBlockComponent> timeSection;
    std::unique_ptr<DelayFeedbackBlockComponent> feedbackSection;
    std::unique_ptr<EqBlockComponent> eqSection;
    std::unique_ptr<BigPanKnobBlockComponent> mainPanBlock;
    std::unique_ptr<AutoPanBlockComopnent> autoPanSection;
    std::unique_ptr<ReverbBlockComponent> reverbSection;
    std::unique_ptr<DWB_Wrapper> wetDryColumn;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DelayBlockWrapper)
};
