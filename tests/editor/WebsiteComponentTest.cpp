/*
 * Checks the link rows of the logo menu on an editor: each row's caption text, centring and
 * colour, the darker fill and frame a hovered row paints, and, at all three editor sizes, a
 * caption four fifths of the row high that covers the row yet leaves hit-testing to the row.
 */
#include "LogoMenuTestSupport.h"

#include <gtest/gtest.h>

namespace
{
    juce::Image snapshotOf (juce::Component& component)
    {
        // Renders the children too, at scale 1, so a pixel's coordinates are the row's own.
        return component.createComponentSnapshot (component.getLocalBounds(), true, 1.0f);
    }

    const juce::Label& labelOf (const WebsiteComponent& row)
    {
        // Assumes the caption Label is the row's first child.
        return *dynamic_cast<juce::Label*> (row.getChildComponent (0));
    }
}

TEST (WebsiteComponent, RowsCarryTheirCaptionsAndAddresses)
{
    LogoMenuOnEditor ui (LogoMenuOnEditor::normal);
    const char* captions[] = { "Website", "Support", "Manual", "About" };

    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ (labelOf (ui.row (i)).getText(), captions[i]);
        EXPECT_EQ (labelOf (ui.row (i)).getJustificationType(), juce::Justification::centred);
        EXPECT_EQ (labelOf (ui.row (i)).findColour (juce::Label::textColourId), juce::Colours::grey.brighter (0.4f));
    }

    EXPECT_EQ (ui.row (3).getAddress(), juce::String());
}

TEST (WebsiteComponent, HoverDarkensTheRowAndItsFrame)
{
    LogoMenuOnEditor ui (LogoMenuOnEditor::normal);
    ui.click ({ 100, 20 });
    auto& row = ui.row (1);

    // Sampled clear of the centred caption: a pixel of the frame and one just inside it.
    const auto check = [&] (juce::uint32 fill, juce::uint32 frame)
    {
        const auto image = snapshotOf (row);
        EXPECT_EQ (image.getPixelAt (3, 3).getARGB(), fill);
        EXPECT_EQ (image.getPixelAt (0, 10).getARGB(), frame);
        EXPECT_EQ (image.getPixelAt (row.getWidth() - 1, 10).getARGB(), frame);
    };

    check (0xff323e44, WebsiteComponent::frameColour);

    // Calls the row's mouse handler directly instead of moving a pointer.
    row.mouseEnter (PointerAt::centreOf (row));
    EXPECT_TRUE (row.isHovered());
    check (0xff232c30, WebsiteComponent::hoveredFrameColour);

    // The point (-5, -5) lies above and left of the row, so this exit leaves it.
    row.mouseExit (PointerAt::event (row, { -5, -5 }));
    EXPECT_FALSE (row.isHovered());
    check (0xff323e44, WebsiteComponent::frameColour);
}

TEST (WebsiteComponent, TheCaptionIsFourFifthsOfTheRowHighAndLeavesThePointerToTheRow)
{
    for (const auto& size : { LogoMenuOnEditor::normal, LogoMenuOnEditor::large, LogoMenuOnEditor::small })
    {
        LogoMenuOnEditor ui (size);
        ui.click (size.hotArea.getCentre());
        auto& row = ui.row (0);

        // For a row 30 pixels high the font must be 24 pixels high.
        EXPECT_FLOAT_EQ (labelOf (row).getFont().getHeight(), 0.8f * (float) row.getHeight());
        EXPECT_EQ (labelOf (row).getBounds(), row.getLocalBounds());
        // The label fills the row, so hit-testing at the centre reaches the row only if the label
        // lets clicks through.
        EXPECT_EQ (row.getComponentAt (row.getLocalBounds().getCentre()), &row);
    }
}
