#pragma once

#include "editor/AboutProgramComponent.h"
#include "editor/FakeWindowComponent.h"
#include "editor/MenuComponent.h"
#include "editor/PopuppWindowComponent.h"
#include "support/MouseEvents.h"
#include "support/RecordingLauncher.h"

// The logo menu on a stand-in for the editor, placed and stacked as the editor places and
// stacks it, at one of the editor's three sizes.
class LogoMenuOnEditor
{
public:
    struct Size
    {
        int width, height;
        juce::Rectangle<int> hotArea;   // where the editor puts the logo menu
        juce::Rectangle<int> aboutBox;  // where the about box must end up
    };

    static inline const Size normal { 1208, 535, { 60, 16, 483, 24 }, { 241, 86, 724, 362 } };
    static inline const Size large { 1812, 802, { 90, 24, 724, 36 }, { 362, 129, 1087, 543 } };
    static inline const Size small { 845, 374, { 42, 11, 338, 16 }, { 168, 60, 507, 253 } };

    explicit LogoMenuOnEditor (const Size& size) : logoMenu (editor, "1.0.0", launcher)
    {
        editor.setSize (size.width, size.height);
        editor.setVisible (true);
        editor.addAndMakeVisible (logoMenu);
        logoMenu.getClickAway().toFront (false);
        logoMenu.getMenu().toFront (true);
        logoMenu.setBounds (size.hotArea);
    }

    // The component a press at this point of the editor goes to: the topmost one there that
    // takes clicks (nullptr for the editor itself).
    juce::Component* componentAt (juce::Point<int> point)
    {
        auto* target = editor.getComponentAt (point);
        return target == &editor ? nullptr : target;
    }

    // A press at one point of the editor and its release at another, delivered as the framework
    // delivers them: both to the component pressed, in its own coordinates.
    juce::Component* pressAndRelease (juce::Point<int> press, juce::Point<int> release,
                                      juce::ModifierKeys button = juce::ModifierKeys::leftButtonModifier)
    {
        auto* target = componentAt (press);

        if (target != nullptr)
        {
            target->mouseDown (MouseEvents::at (*target, target->getLocalPoint (&editor, press), button));
            target->mouseUp (MouseEvents::at (*target, target->getLocalPoint (&editor, release), button));
        }

        return target;
    }

    juce::Component* click (juce::Point<int> point, juce::ModifierKeys button = juce::ModifierKeys::leftButtonModifier)
    {
        return pressAndRelease (point, point, button);
    }

    // The menu's rows, top to bottom.
    WebsiteComponent& row (int index) const
    {
        return *dynamic_cast<WebsiteComponent*> (logoMenu.getMenu().getChildComponent (index));
    }

    juce::Point<int> centreOfRow (int index) const
    {
        return editor.getLocalArea (&logoMenu.getMenu(), row (index).getBounds()).getCentre();
    }

    bool menuShown() const { return logoMenu.getMenu().isVisible(); }
    bool clickAwayShown() const { return logoMenu.getClickAway().isVisible(); }
    bool aboutShown() const { return logoMenu.getAboutBox().isVisible(); }

    RecordingLauncher launcher;
    juce::Component editor;
    PopuppWindowComponent logoMenu;
};
