// The update banner and the logo menu in the real editor: built in their places of the
// construction order, stacked as built, laid out at the editor's three sizes.

#include "LogoMenuTestSupport.h"

#include "editor/KelvaneText.h"
#include "editor/DelayText.h"
#include "update/UpdateContainer.h"

#include <gtest/gtest.h>

namespace
{
    // Opens the real editor on its own processor. The processor is declared before the editor, so
    // the editor is destroyed first.
    struct OpenEditor
    {
        // The size is stored before opening because the editor applies it while it opens. The
        // editor is made visible because JUCE's getComponentAt finds nothing inside a hidden
        // component, which PointerAt relies on.
        explicit OpenEditor (float storedSize)
        {
            EditorTestSupport::storeSize (processor, storedSize);
            editor = EditorTestSupport::openEditor (processor);
            editor->setVisible (true);
        }

        PopuppWindowComponent& logoMenu() const { return *editor->logoMenu; }

        AmbrelAudioProcessor processor;
        std::unique_ptr<AmbrelAudioProcessorEditor> editor;
    };

    struct SizeCase
    {
        float storedSize;
        LogoMenuOnEditor::Size size;
    };

    // Each stored value with the geometry it must give: 2 gives 150 % of 1208 × 535, which is 1812
    // × 802, and 0 gives 70 %, which is 845 × 374 with fractions dropped.
    const SizeCase sizeCases[] = {
        { 1.0f, LogoMenuOnEditor::normal },
        { 2.0f, LogoMenuOnEditor::large },
        { 0.0f, LogoMenuOnEditor::small },
    };
}

TEST (LogoMenuInEditor, OverlaysAreEditorChildrenStackedAroundTheOthers)
{
    OpenEditor open (1.0f);
    auto& editor = *open.editor;
    auto& menu = open.logoMenu();

    namespace Slot = EditorTestSupport::Slot;
    // getChildSlots lists components in the Slot enum's order, so slots[Slot::x] picks a component
    // by role. The menu's own overlays are not slots and are named directly.
    const auto slots = editor.getChildSlots();

    // Bottom to top as built.
    const std::vector<juce::Component*> expected { slots[Slot::valueLabel],
                                                   slots[Slot::upperLine],
                                                   slots[Slot::lowerLine],
                                                   slots[Slot::masterColumn],
                                                   slots[Slot::productCaption],
                                                   slots[Slot::makerCaption],
                                                   static_cast<juce::Component*> (&menu.getAboutBox()),
                                                   slots[Slot::presetPanel],
                                                   slots[Slot::customPresetPanel],
                                                   slots[Slot::windowSizeChanger],
                                                   slots[Slot::updateBanner],
                                                   slots[Slot::loadAlert],
                                                   slots[Slot::logoMenu],
                                                   static_cast<juce::Component*> (&menu.getClickAway()),
                                                   static_cast<juce::Component*> (&menu.getMenu()) };

    // The component registered under the logoMenu slot is the hot area itself.
    EXPECT_EQ (slots[Slot::logoMenu], &menu);

    // getChildren lists children in stacking order, so this compares the whole z-order at once.
    std::vector<juce::Component*> actual (editor.getChildren().begin(), editor.getChildren().end());
    EXPECT_EQ (actual, expected);

    // All hidden at first; the hot area covers both captions.
    EXPECT_FALSE (menu.getMenu().isVisible());
    EXPECT_FALSE (menu.getClickAway().isVisible());
    EXPECT_FALSE (menu.getAboutBox().isVisible());
    // Only the maker caption's top pixel row has to lie inside the hot area.
    EXPECT_TRUE (menu.getBounds().contains (editor.makerCaption->getBounds().withHeight (1)));
    // A press on the product caption's corner resolves to the hot area, because the hot area sits
    // above both captions.
    EXPECT_EQ (PointerAt::componentAt (editor, editor.productCaption->getBounds().getTopLeft()), &menu);
}

TEST (LogoMenuInEditor, TheAboutBoxShowsTheVersionOfTheBannersCheck)
{
    OpenEditor open (1.0f);
    // The about box must show the version that the update banner's thread holds as current.
    const auto version = open.editor->updateBanner->getUpdateThread().currentVersion;

    EXPECT_EQ (version, "1.0.0");
    // The version begins a new line and is followed by a space.
    EXPECT_TRUE (open.logoMenu().getAboutBox().getTextLabel().getText().contains ("\nversion " + version + " "));
}

TEST (LogoMenuInEditor, MenuAndAboutBoxOpenAndCloseAtEverySize)
{
    for (const auto& c : sizeCases)
    {
        // The width tells which of the three sizes failed.
        SCOPED_TRACE (c.size.width);
        OpenEditor open (c.storedSize);
        auto& editor = *open.editor;
        auto& logoMenu = open.logoMenu();

        ASSERT_EQ (editor.getBounds().getWidth(), c.size.width);
        ASSERT_EQ (logoMenu.getBounds(), c.size.hotArea);

        // Released at the hot area's bottom right corner: the menu opens exactly there, inside.
        const auto corner = c.size.hotArea.getBottomRight() - juce::Point<int> (1, 1);
        // At normal size the hot area is (60, 16, 483, 24), so the corner is (542, 39); that
        // release point becomes the menu's top-left.
        EXPECT_EQ (PointerAt::click (editor, corner), &logoMenu);
        EXPECT_EQ (logoMenu.getMenu().getPosition(), corner);
        EXPECT_TRUE (editor.getLocalBounds().contains (logoMenu.getMenu().getBounds()));
        EXPECT_TRUE (logoMenu.getMenu().isVisible());

        // "About": the box centred at this size, the menu gone.
        EXPECT_EQ (PointerAt::click (editor, PointerAt::centreOfRow (editor, logoMenu.getMenu(), 3)),
                   &PointerAt::rowOf (logoMenu.getMenu(), 3));
        EXPECT_EQ (logoMenu.getAboutBox().getBounds(), c.size.aboutBox);
        EXPECT_TRUE (logoMenu.getAboutBox().isVisible());
        EXPECT_FALSE (logoMenu.getMenu().isVisible());

        // A press on the box lands on the click-away layer and closes everything.
        EXPECT_EQ (PointerAt::click (editor, c.size.aboutBox.getCentre()), &logoMenu.getClickAway());
        EXPECT_FALSE (logoMenu.getAboutBox().isVisible());
        EXPECT_FALSE (logoMenu.getClickAway().isVisible());
        EXPECT_FALSE (logoMenu.getMenu().isVisible());
    }
}

TEST (LogoMenuInEditor, AReopenedEditorStartsWithItsOverlaysHidden)
{
    // One processor outlives both editors, so the second opens on whatever state the first left
    // behind.
    AmbrelAudioProcessor processor;

    {
        auto editor = EditorTestSupport::openEditor (processor);
        editor->setVisible (true);
        // The ASSERT confirms the menu really was open, so the later checks test a reopen from an
        // open state.
        PointerAt::click (*editor, { 100, 20 });
        ASSERT_TRUE (editor->logoMenu->getMenu().isVisible());
    }

    // A fresh editor must not inherit the destroyed editor's open menu.
    auto editor = EditorTestSupport::openEditor (processor);
    EXPECT_FALSE (editor->logoMenu->getMenu().isVisible());
    EXPECT_FALSE (editor->logoMenu->getClickAway().isVisible());
    EXPECT_FALSE (editor->logoMenu->getAboutBox().isVisible());
}
