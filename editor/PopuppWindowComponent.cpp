/*
 * Adds the about box, click-away layer and menu to the covered editor rather than to itself, so
 * they can span it. Each action sets the three shown flags and calls resized. That places them
 * against the editor's current size and shows exactly the flagged ones, with the menu where the
 * mouse was released.
 */
#include "PopuppWindowComponent.h"

#include "AboutProgramComponent.h"
#include "FakeWindowComponent.h"
#include "LayoutMaths.h"
#include "MenuComponent.h"

PopuppWindowComponent::PopuppWindowComponent (juce::Component& editorToCover, const juce::String& version,
                                              const WebPageLauncher& webPageLauncher)
    : editor (&editorToCover),
      launcher (webPageLauncher)
{
    aboutBox = std::make_unique<AboutProgramComponent> (version);
    clickAway = std::make_unique<FakeWindowComponent> (this);
    menu = std::make_unique<MenuComponent> (this);

    // Added in this order, each lies over the one before: the menu above the layer, and the layer
    // above the box.
    editor->addAndMakeVisible (*aboutBox);
    editor->addAndMakeVisible (*clickAway);
    editor->addAndMakeVisible (*menu);
}

PopuppWindowComponent::~PopuppWindowComponent()
{
    // Each leaves the editor as it goes.
    aboutBox.reset();
    clickAway.reset();
    menu.reset();
}

void PopuppWindowComponent::mouseEnter (const juce::MouseEvent&)
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

void PopuppWindowComponent::mouseUp (const juce::MouseEvent& event)
{
    menu->shown = true;
    clickAway->shown = true;

    // The release point is moved from this area's coordinates into the editor's, where the menu
    // lives.
    const auto releasePoint = editor->getLocalPoint (this, event.getPosition());
    menuX = (float) releasePoint.x;
    menuY = (float) releasePoint.y;
    resized();
}

void PopuppWindowComponent::paint (juce::Graphics&) {}

void PopuppWindowComponent::resized()
{
    editorWidth = (float) editor->getWidth();
    editorHeight = (float) editor->getHeight();

    const auto a = 0.6f * editorWidth;
    // At 1208 by 535, a is 724.8, giving a box 724 by 362 at 241, 86, centred.
    aboutBox->setBounds ((int) ((editorWidth - a) * 0.5f), (int) ((editorHeight - 0.5f * a) * 0.5f), (int) a, (int) (0.5f * a));
    aboutBox->setVisible (aboutBox->shown);

    clickAway->setBounds (0, 0, (int) editorWidth, (int) editorHeight);
    clickAway->setVisible (clickAway->shown);

    // A press on the hot area may be released anywhere over the editor, and JUCE hands the
    // release to the hot area all the same: keep the menu inside the editor.
    const auto menuWidth = LayoutMaths::bySingle (0.4f, getWidth());
    const auto menuHeight = 4 * getHeight();
    // The jmax keeps the range valid when the menu is wider than the editor, pinning it to 0. At
    // width 1208 with a 193-wide menu, a release at 1100 lands at 1015.
    const auto x = juce::jlimit (0, juce::jmax (0, (int) editorWidth - menuWidth), (int) menuX);
    const auto y = juce::jlimit (0, juce::jmax (0, (int) editorHeight - menuHeight), (int) menuY);
    menu->setBounds (x, y, menuWidth, menuHeight);
    menu->setVisible (menu->shown);
}

void PopuppWindowComponent::followLink (const juce::String& address)
{
    clickAway->shown = false;
    launcher.open (address);
    menu->shown = false;
    resized();
}

void PopuppWindowComponent::openAboutBox()
{
    aboutBox->shown = true;
    clickAway->shown = true;
    menu->shown = false;
    resized();
}

void PopuppWindowComponent::closeAll()
{
    aboutBox->shown = false;
    menu->shown = false;
    clickAway->shown = false;
    resized();
}
