/*
 * Drives the logo menu's hot area on a bare editor component from LogoMenuTestSupport, at each of
 * the editor's three sizes. Presses go through PointerAt to the topmost component at the point, as
 * the framework would route them. Clicking the hot area opens a four-row menu at the release
 * point, kept inside the editor. Rows 0 to 2 open their pages through the recording launcher, and
 * row 3 shows the about box centred for the size. Any press while something is open lands on a
 * full-editor click-away layer, which closes it all.
 */
#include "LogoMenuTestSupport.h"

#include "editor/MakerAddresses.h"

#include <gtest/gtest.h>

namespace
{
    // Every size runs the same checks; describe gives each one a trace label such as "1208 x 535".
    const LogoMenuOnEditor::Size allSizes[] = { LogoMenuOnEditor::normal, LogoMenuOnEditor::large, LogoMenuOnEditor::small };

    juce::String describe (const LogoMenuOnEditor::Size& size)
    {
        return juce::String (size.width) + " x " + juce::String (size.height);
    }
}

TEST (PopuppWindowComponent, StartsClosedBelowItsOverlaysAndAboveTheAboutBox)
{
    LogoMenuOnEditor ui (LogoMenuOnEditor::normal);
    auto& editor = ui.editor;

    EXPECT_FALSE (ui.menuShown());
    EXPECT_FALSE (ui.clickAwayShown());
    EXPECT_FALSE (ui.aboutShown());

    // Bottom to top: about box, hot area, click-away layer, menu; all children of the editor.
    EXPECT_EQ (editor.getNumChildComponents(), 4);
    // Index order is stacking order, so the about box is lowest and the menu is on top.
    EXPECT_EQ (editor.getIndexOfChildComponent (&ui.logoMenu.getAboutBox()), 0);
    EXPECT_EQ (editor.getIndexOfChildComponent (&ui.logoMenu), 1);
    EXPECT_EQ (editor.getIndexOfChildComponent (&ui.logoMenu.getClickAway()), 2);
    EXPECT_EQ (editor.getIndexOfChildComponent (&ui.logoMenu.getMenu()), 3);

    // The hot area takes clicks over the captions and shows the pointing hand.
    EXPECT_EQ (ui.componentAt ({ 61, 17 }), &ui.logoMenu);
    EXPECT_EQ (ui.componentAt ({ 542, 39 }), &ui.logoMenu);
    // The cursor is checked after a mouse-enter at the hot area's centre.
    ui.logoMenu.mouseEnter (PointerAt::centreOf (ui.logoMenu));
    EXPECT_EQ (ui.logoMenu.getMouseCursor(), juce::MouseCursor (juce::MouseCursor::PointingHandCursor));
}

TEST (PopuppWindowComponent, OpensTheMenuWhereTheClickIsReleasedAtEverySize)
{
    for (const auto& size : allSizes)
    {
        SCOPED_TRACE (describe (size));
        LogoMenuOnEditor ui (size);
        const auto hotArea = size.hotArea;

        // At the hot area's bottom right corner, the last pixel it covers.
        const auto corner = hotArea.getBottomRight() - juce::Point<int> (1, 1);
        EXPECT_EQ (ui.click (corner), &ui.logoMenu);

        // The menu is 40 % of the hot area's width, with the fraction dropped: 0.4 × 483 = 193 at
        // normal size, 289 at large and 135 at small. Its height is four hot-area heights.
        const auto menuWidth = (int) (0.4f * (float) hotArea.getWidth());
        EXPECT_EQ (ui.logoMenu.getMenu().getBounds(),
                   juce::Rectangle<int> (corner.x, corner.y, menuWidth, 4 * hotArea.getHeight()));
        EXPECT_TRUE (ui.editor.getLocalBounds().contains (ui.logoMenu.getMenu().getBounds()));
        EXPECT_TRUE (ui.menuShown());
        EXPECT_TRUE (ui.clickAwayShown());
        // While the menu is open, the click-away layer covers the whole editor.
        EXPECT_EQ (ui.logoMenu.getClickAway().getBounds(), ui.editor.getLocalBounds());
        EXPECT_FALSE (ui.aboutShown());

        // Four rows of a quarter of the menu's height each.
        const auto rowHeight = hotArea.getHeight();

        // Each row spans the menu's full width and is stacked at i × row height from the menu's
        // top.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ (ui.row (i).getBounds(), juce::Rectangle<int> (0, i * rowHeight, menuWidth, rowHeight)) << "row " << i;
    }
}

// At normal size a click at (70, 21) puts the menu at (70, 21); rows are 24 px, so row 3 starts at
// 72.
TEST (PopuppWindowComponent, TheMenuAtNormalSizeIs193By96WithRowsOf24)
{
    LogoMenuOnEditor ui (LogoMenuOnEditor::normal);
    ui.click ({ 70, 21 });

    EXPECT_EQ (ui.logoMenu.getMenu().getBounds(), juce::Rectangle<int> (70, 21, 193, 96));
    EXPECT_EQ (ui.row (3).getBounds(), juce::Rectangle<int> (0, 72, 193, 24));
}

TEST (PopuppWindowComponent, KeepsTheMenuInsideTheEditorWhereverThePressIsReleased)
{
    for (const auto& size : allSizes)
    {
        SCOPED_TRACE (describe (size));
        LogoMenuOnEditor ui (size);

        // Pressed on the hot area, released over the editor's far corner: the release still
        // goes to the hot area.
        const auto farCorner = juce::Point<int> (size.width - 2, size.height - 2);
        // pressAndRelease sends the release to the pressed component, so the hot area gets a
        // release point far outside itself.
        EXPECT_EQ (ui.pressAndRelease (size.hotArea.getCentre(), farCorner), &ui.logoMenu);

        const auto menu = ui.logoMenu.getMenu().getBounds();
        // At normal size, a 193 × 96 menu at (1206, 533) would overflow, so it is pulled back to
        // (1015, 439) and ends exactly at the editor's corner.
        EXPECT_EQ (menu.getBottomRight(), juce::Point<int> (size.width, size.height));
        EXPECT_TRUE (ui.editor.getLocalBounds().contains (menu));
    }
}

TEST (PopuppWindowComponent, EachLinkRowOpensItsPageOnThePressAndClosesTheMenu)
{
    struct Row
    {
        int index;
        const char* caption;
        juce::String address;
    };

    const Row rows[] = {
        { 0, "Website", MakerAddresses::homePage },
        { 1, "Support", MakerAddresses::supportPage },
        { 2, "Manual", MakerAddresses::manual },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.caption);
        LogoMenuOnEditor ui (LogoMenuOnEditor::normal);
        // Opens the menu at (100, 20) so its rows are on screen to be pressed.
        ui.click ({ 100, 20 });

        auto* pressed = ui.componentAt (ui.centreOfRow (row.index));
        ASSERT_EQ (pressed, &ui.row (row.index));

        // Only a mouse-down is sent: the link rows act on the press, not the release.
        pressed->mouseDown (PointerAt::centreOf (*pressed));
        // Exactly one address is recorded per row, and it is that row's own address.
        EXPECT_EQ (ui.launcher.opened, std::vector<juce::String> { row.address });
        EXPECT_FALSE (ui.menuShown());
        EXPECT_FALSE (ui.clickAwayShown());
        EXPECT_FALSE (ui.aboutShown());
    }

    // The addresses are the maker's pages at their fixed paths.
    EXPECT_TRUE (juce::String (MakerAddresses::supportPage).endsWith ("/support/"));
    EXPECT_TRUE (juce::String (MakerAddresses::manual).endsWith (".pdf"));
}

TEST (PopuppWindowComponent, TheAboutRowOpensTheCentredAboutBoxAtEverySize)
{
    for (const auto& size : allSizes)
    {
        SCOPED_TRACE (describe (size));
        LogoMenuOnEditor ui (size);
        // The hot area's top-left pixel is inside it, so this opens the menu.
        ui.click (size.hotArea.getTopLeft());

        EXPECT_EQ (ui.click (ui.centreOfRow (3)), &ui.row (3));

        EXPECT_TRUE (ui.aboutShown());
        EXPECT_TRUE (ui.clickAwayShown());
        EXPECT_FALSE (ui.menuShown());
        EXPECT_EQ (ui.logoMenu.getAboutBox().getBounds(), size.aboutBox);
        // The about row opens no page through the launcher.
        EXPECT_TRUE (ui.launcher.opened.empty());
    }
}

// Each case opens the menu at (200, 25) and, for the about cases, opens the about box from row 3.
// The press must then go to the click-away layer, whatever it would have hit underneath.
TEST (PopuppWindowComponent, AnyPressOnTheClickAwayLayerClosesEverything)
{
    struct Case
    {
        const char* name;
        bool openAbout;
        juce::Point<int> press;
        juce::ModifierKeys button;
    };

    // Both buttons are used, since a right-button press must close things just as a left one does.
    const auto left = juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier);
    const auto right = juce::ModifierKeys (juce::ModifierKeys::rightButtonModifier);

    // The about box lies at (241, 86, 724, 362); its close cross near its top right corner.
    const Case cases[] = {
        { "menu, press elsewhere", false, { 900, 400 }, left },
        { "menu, second click on the hot area", false, { 100, 20 }, left },
        { "menu, right button", false, { 10, 10 }, right },
        { "about, press on the box", true, { 600, 250 }, left },
        { "about, press on the close cross", true, { 241 + 651, 86 + 45 }, left },
        { "about, press outside the box", true, { 5, 530 }, left },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        LogoMenuOnEditor ui (LogoMenuOnEditor::normal);
        ui.click ({ 200, 25 });
        const auto menuBefore = ui.logoMenu.getMenu().getBounds();

        if (c.openAbout)
            ui.click (ui.centreOfRow (3));

        // A second press on the hot area lands on the layer too, so it closes the menu instead of
        // reopening it elsewhere.
        EXPECT_EQ (ui.click (c.press, c.button), &ui.logoMenu.getClickAway());
        EXPECT_FALSE (ui.menuShown());
        EXPECT_FALSE (ui.clickAwayShown());
        EXPECT_FALSE (ui.aboutShown());

        // Nothing under the layer saw the press, and the menu did not move.
        EXPECT_EQ (ui.logoMenu.getMenu().getBounds(), menuBefore);
        // The layer took the press, so no link row opened a page.
        EXPECT_TRUE (ui.launcher.opened.empty());
    }
}

// Opens the about box at normal size, then moves the editor and hot area to large geometry without
// closing it.
TEST (PopuppWindowComponent, ANewEditorSizeReCentresTheOpenAboutBox)
{
    LogoMenuOnEditor ui (LogoMenuOnEditor::normal);
    ui.click ({ 100, 20 });
    ui.click (ui.centreOfRow (3));

    ui.editor.setSize (LogoMenuOnEditor::large.width, LogoMenuOnEditor::large.height);
    ui.logoMenu.setBounds (LogoMenuOnEditor::large.hotArea);

    EXPECT_TRUE (ui.aboutShown());
    // The still-open box is re-centred to the large size's box, and the click-away layer grows to
    // the new editor bounds.
    EXPECT_EQ (ui.logoMenu.getAboutBox().getBounds(), LogoMenuOnEditor::large.aboutBox);
    EXPECT_EQ (ui.logoMenu.getClickAway().getBounds(), ui.editor.getLocalBounds());
}
