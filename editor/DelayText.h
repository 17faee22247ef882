#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

// The product's name, drawn from its vector caption.
class DelayText : public juce::Component
{
public:
    DelayText();
    ~DelayText() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    std::unique_ptr<juce::Drawable> captionImage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DelayText)
};
