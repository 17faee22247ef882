#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class PopuppWindowComponent;

// The click-away layer: transparent, over the whole editor while the menu or the about box is
// open. The first press anywhere on it closes both and goes no further.
class FakeWindowComponent : public juce::Component
{
public:
    explicit FakeWindowComponent (PopuppWindowComponent* owner);
    ~FakeWindowComponent() override;

    void mouseDown (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

    // Whether the hot area's next layout shows the layer.
    bool shown = false;

private:
    PopuppWindowComponent* owner;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FakeWindowComponent)
};
