#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Counts the repaints a visible component asks for, with no window or display: the framework
// hands every repaint of a component to its cached image first, and this one only counts.
class RepaintCounter : public juce::CachedComponentImage
{
public:
    // Installs a counter on the component, which owns it from then on; the answer stays valid
    // while the component lives.
    static RepaintCounter& installOn (juce::Component& component)
    {
        auto* counter = new RepaintCounter();
        component.setCachedComponentImage (counter);
        return *counter;
    }

    int count() const noexcept { return repaints; }
    void reset() noexcept { repaints = 0; }

    void paint (juce::Graphics&) override {}
    bool invalidateAll() override
    {
        ++repaints;
        return false;
    }
    bool invalidate (const juce::Rectangle<int>&) override
    {
        ++repaints;
        return false;
    }
    void releaseResources() override {}

private:
    RepaintCounter() = default;

    int repaints = 0;
};
