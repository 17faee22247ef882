#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class PopuppWindowComponent;

// One row of the logo menu: a caption that opens a web page, or the about box, when pressed.
class WebsiteComponent : public juce::Component
{
public:
    WebsiteComponent (PopuppWindowComponent* owner, const juce::String& address, const juce::String& caption, bool isLink);
    ~WebsiteComponent() override;

    void mouseEnter (const juce::MouseEvent& event) override;
    void mouseExit (const juce::MouseEvent& event) override;
    void mouseDown (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

    bool isHovered() const noexcept { return hovered; }
    const juce::String& getAddress() const noexcept { return address; }

    static constexpr juce::uint32 captionColour = 0xffa4a4a4; // the framework's grey brightened by 0.4
    static constexpr juce::uint32 frameColour = 0xff808080;
    static constexpr juce::uint32 hoveredFrameColour = 0xff555555;

private:
    bool hovered = false;
    bool isLink;
    juce::String address;
    juce::String captionText;
    juce::Label label;
    PopuppWindowComponent* owner;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WebsiteComponent)
};
