#pragma once

#include "WebPageLauncher.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class AboutProgramComponent;
class FakeWindowComponent;
class MenuComponent;

// The logo menu's anchor: an invisible hot area over the two captions. A click on it opens the
// menu at the click point; the menu's rows open the maker's pages or the about box. It owns the
// menu, the click-away layer and the about box, which are children of the editor itself (so they
// can cover the whole editor), and lays them out whenever it is laid out.
class PopuppWindowComponent : public juce::Component
{
public:
    // Adds the about box, the click-away layer and the menu to the editor, in that order.
    PopuppWindowComponent (juce::Component& editor, const juce::String& version,
                           const WebPageLauncher& launcher = WebPageLauncher::system());
    ~PopuppWindowComponent() override;

    void mouseEnter (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

    // What a press on a link row, on the "About" row and on the click-away layer does.
    void followLink (const juce::String& address);
    void openAboutBox();
    void closeAll();

    MenuComponent& getMenu() const noexcept { return *menu; }
    FakeWindowComponent& getClickAway() const noexcept { return *clickAway; }
    AboutProgramComponent& getAboutBox() const noexcept { return *aboutBox; }

private:
    std::unique_ptr<MenuComponent> menu;
    std::unique_ptr<FakeWindowComponent> clickAway;
    std::unique_ptr<AboutProgramComponent> aboutBox;
    juce::Component* editor;
    float menuX = 0.0f, menuY = 0.0f;
    float editorWidth = 0.0f, editorHeight = 0.0f;
    const WebPageLauncher& launcher;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PopuppWindowComponent)
};
