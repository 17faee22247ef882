/*
 * Builds the feedback section from the FEED and DELAY WET blocks and stacks them. FEED takes the
 * upper seven tenths and DELAY WET the rest.
 */
#include "DelayFeedbackBlockComponent.h"

#include "../LayoutMaths.h"
#include "DryWetknobComponent.h"
#include "FeedbackKnobComponent.h"

DelayFeedbackBlockComponent::DelayFeedbackBlockComponent (AmbrelAudioProcessor* processor, bool upper)
{
    feedbackBlock = std::make_unique<FeedbackKnobComponent> (processor, upper);
    addAndMakeVisible (*feedbackBlock);

    delayWetBlock = std::make_unique<DryWetknobComponent> (processor, upper);
    addAndMakeVisible (*delayWetBlock);
}

DelayFeedbackBlockComponent::~DelayFeedbackBlockComponent() = default;

void DelayFeedbackBlockComponent::paint (juce::Graphics&) {}

// The FEED block starts slightly above the section's top edge.
void DelayFeedbackBlockComponent::resized()
{
    const auto w = getWidth(), h = getHeight();
    const auto split = LayoutMaths::bySingle (0.7f, h);
    // For example, h = 160 gives top = trunc (−3.68) = −3, which is toward zero, and a height of
    // 112. FEED then ends at y = 109.
    feedbackBlock->setBounds (0, LayoutMaths::bySingle (-0.023f, h), w, split);
    // At h = 160 this block starts at y = 112 and is 48 high, so a gap of 3 pixels separates the
    // two blocks.
    delayWetBlock->setBounds (0, split, w, LayoutMaths::bySingle (0.3f, h));
}
