#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

// The about box: a panel with the maker's logo, the product's name and version, and the maker's
// contact lines. It takes no clicks of its own; the click-away layer above it closes it.
class AboutProgramComponent : public juce::Component
{
public:
    explicit AboutProgramComponent (const juce::String& version);
    ~AboutProgramComponent() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    // The text shown, for the given version: seven lines, each ending in a line break.
    static juce::String makeText (const juce::String& version);

    // The system this build runs on, as the about text names it.
    static juce::String systemName();

    const juce::Label& getTextLabel() const noexcept { return textLabel; }

    // Whether the hot area's next layout shows the box.
    bool shown = false;

private:
    juce::Label textLabel;
    std::unique_ptr<juce::Drawable> panelImage;
    std::unique_ptr<juce::Drawable> logoImage;
    std::unique_ptr<juce::Drawable> closeImage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AboutProgramComponent)
};
