#pragma once

#include "editor/AboutProgramComponent.h"
#include "editor/FakeWindowComponent.h"
#include "editor/MenuComponent.h"
#include "editor/PopuppWindowComponent.h"
#include "EditorTestSupport.h"

#include "support/RecordingLauncher.h"

// Presses delivered as the framework delivers them, for tests without a display: to the
// topmost component that takes clicks at the point, in that component's own coordinates.
namespace PointerAt
{
    inline juce::MouseEvent event (juce::Component& target, juce::Point<int> position,
                                   juce::ModifierKeys button = juce::ModifierKeys::leftButtonModifier)
    {
        return EditorTestSupport::mouseEvent (target, position.toFloat(), 1, button);
    }

    inline juce::MouseEvent centreOf (juce::Component& target)
    {
        return event (target, target.getLocalBounds().getCentre());
    }

    // The component a press at this point of the root goes to (nullptr for the root itself).
    inline juce::Component* componentAt (juce::Component& root, juce::Point<int> point)
    {
        auto* target = root.getComponentAt (point);
        return target == &root ? nullptr : target;
    }

    // A press at one point of the root and its release at another: both go to the component
    // pressed, wherever the release is.
    inline juce::Component* pressAndRelease (juce::Component& root, juce::Point<int> press, juce::Point<int> release,
                                             juce::ModifierKeys button = juce::ModifierKeys::leftButtonModifier)
    {
        auto* target = componentAt (root, press);

        if (target != nullptr)
        {
            target->mouseDown (event (*target, target->getLocalPoint (&root, press), button));
            target->mouseUp (event (*target, target->getLocalPoint (&root, release), button));
        }

        return target;
    }

    inline juce::Component* click (juce::Component& root, juce::Point<int> point,
                                   juce::ModifierKeys button = juce::ModifierKeys::leftButtonModifier)
    {
        return pressAndRelease (root, point, point, button);
    }

    // The rows of a menu, top to bottom.
    inline WebsiteComponent& rowOf (const MenuComponent& menu, int index)
    {
        return *dynamic_cast<WebsiteComponent*> (menu.getChildComponent (index));
    }

    inline juce::Point<int> centreOfRow (juce::Component& root, const MenuComponent& menu, int index)
    {
        return root.getLocalArea (&menu, rowOf (menu, index).getBounds()).getCentre();
    }
}

// The logo menu on a stand-in for the editor, placed and stacked as the editor places and
// stacks it, at one of the editor's three sizes.
class LogoMenuOnEditor
{
public:
    struct Size
    {
        int width, height;
        juce::Rectangle<int> hotArea; // where the editor puts the logo menu
        juce::Rectangle<int> aboutBox; // where the about box must end up
    };

    static inline const Size normal { 1208, 535, { 60, 16, 483, 24 }, { 241, 86, 724, 362 } };
    static inline const Size large { 1812, 802, { 90, 24, 724, 36 }, { 362, 129, 1087, 543 } };
    static inline const Size small { 845, 374, { 42, 11, 338, 16 }, { 168, 60, 507, 253 } };

    explicit LogoMenuOnEditor (const Size& size)
        : logoMenu (editor, "1.0.0", launcher)
    {
        editor.setSize (size.width, size.height);
        editor.setVisible (true);
        editor.addAndMakeVisible (logoMenu);
        logoMenu.getClickAway().toFront (false);
        logoMenu.getMenu().toFront (true);
        logoMenu.setBounds (size.hotArea);
    }

    juce::Component* componentAt (juce::Point<int> point) { return PointerAt::componentAt (editor, point); }

    juce::Component* pressAndRelease (juce::Point<int> press, juce::Point<int> release,
                                      juce::ModifierKeys button = juce::ModifierKeys::leftButtonModifier)
    {
        return PointerAt::pressAndRelease (editor, press, release, button);
    }

    juce::Component* click (juce::Point<int> point, juce::ModifierKeys button = juce::ModifierKeys::leftButtonModifier)
    {
        return PointerAt::click (editor, point, button);
    }

    WebsiteComponent& row (int index) const { return PointerAt::rowOf (logoMenu.getMenu(), index); }

    juce::Point<int> centreOfRow (int index) { return PointerAt::centreOfRow (editor, logoMenu.getMenu(), index); }

    bool menuShown() const { return logoMenu.getMenu().isVisible(); }
    bool clickAwayShown() const { return logoMenu.getClickAway().isVisible(); }
    bool aboutShown() const { return logoMenu.getAboutBox().isVisible(); }

    RecordingLauncher launcher;
    juce::Component editor;
    PopuppWindowComponent logoMenu;
};
