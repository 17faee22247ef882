/*
 * Checks the about box. The label's text must name the product, the version the box was given, the
 * platform, the support address and the web domain. Its bounds, font height, justification, colour
 * and mouse handling are checked at the three editor sizes. The logo menu must pass its version
 * through. A pixel comparison against the bare panel picture shows that everything drawn over it
 * lies in the logo, cross or text area.
 */
#include "LogoMenuTestSupport.h"

#include "editor/EditorPictures.h"
#include "editor/MakerAddresses.h"

#include <BinaryData.h>

#include <gtest/gtest.h>

TEST (AboutProgramComponent, TextNamesProductVersionSystemAndMaker)
{
    const AboutProgramComponent about ("1.0.0");
    // The text ends with three newlines, and the platform word is fixed to Linux, so these
    // expectations hold only on a Linux run.
    const auto expected = juce::String ("Kelvane Studio Brisvale\n") + "version 1.0.0 Linux\n" + "\n"
        + MakerAddresses::supportEmail + "\n" + MakerAddresses::webDomain + "\n" + "\n" + "\n";

    EXPECT_EQ (about.getTextLabel().getText(), expected);
    EXPECT_EQ (AboutProgramComponent::systemName(), "Linux");
    EXPECT_FALSE (about.getTextLabel().getText().contains ("OS X"));
}

TEST (AboutProgramComponent, LaysOutItsTextAtEverySize)
{
    struct Case
    {
        juce::Rectangle<int> box;
        juce::Rectangle<int> text;
    };

    const Case cases[] = {
        { LogoMenuOnEditor::normal.aboutBox, { 296, 54, 579, 238 } },
        { LogoMenuOnEditor::large.aboutBox, { 445, 81, 869, 358 } },
        { LogoMenuOnEditor::small.aboutBox, { 207, 37, 405, 166 } },
    };

    for (const auto& c : cases)
    {
        AboutProgramComponent about ("1.0.0");
        about.setBounds (c.box);

        const auto& label = about.getTextLabel();
        EXPECT_EQ (label.getBounds(), c.text) << c.box.toString();
        // The font height is the box height divided by 22 at each of the three sizes.
        EXPECT_FLOAT_EQ (label.getFont().getHeight(), (float) c.box.getHeight() / 22.0f);
        EXPECT_EQ (label.getJustificationType(), juce::Justification::centredLeft);
        EXPECT_EQ (label.findColour (juce::Label::textColourId), juce::Colours::white);
        // Both flags start true, so a getter that left them untouched would fail the checks below.
        bool clicks = true, childClicks = true;
        label.getInterceptsMouseClicks (clicks, childClicks);
        EXPECT_FALSE (clicks);
        EXPECT_FALSE (childClicks);
    }
}

TEST (AboutProgramComponent, TheLogoMenuShowsTheVersionItWasGiven)
{
    LogoMenuOnEditor ui (LogoMenuOnEditor::normal);
    EXPECT_TRUE (ui.logoMenu.getAboutBox().getTextLabel().getText().contains ("\nversion 1.0.0 Linux\n"));
}

TEST (AboutProgramComponent, DrawsTheLogoAndTheCrossInTheirPlacesOverThePanel)
{
    AboutProgramComponent about ("1.0.0");
    about.setBounds (LogoMenuOnEditor::normal.aboutBox);
    const auto w = (float) about.getWidth(), h = (float) about.getHeight();
    // The snapshot includes the child label and is taken at scale 1, so it lines up pixel for
    // pixel with panelOnly.
    const auto shown = about.createComponentSnapshot (about.getLocalBounds(), true, 1.0f);

    // The panel picture alone, covering the box as the box draws it.
    juce::Image panelOnly (juce::Image::ARGB, about.getWidth(), about.getHeight(), true);
    {
        juce::Graphics g (panelOnly);
        const auto panel = EditorPictures::decode (BinaryData::message_panel_png, BinaryData::message_panel_pngSize);
        EditorPictures::drawFilling (g, panel.get(), { 0.0f, 0.0f, w, h });
    }

    // The expected picture areas are fractions of the box size. The logo is 0.987 times as tall as
    // it is wide, and the cross is square.
    const juce::Rectangle<float> logo (0.13f * w, 0.3f * h, 0.2f * w, 0.2f * w * 0.987f);
    const juce::Rectangle<float> cross (0.88f * w, 0.105f * h, 0.04f * w, 0.04f * w);
    const auto text = about.getTextLabel().getBounds().toFloat();

    // Everything drawn over the panel lies in the logo's, the cross's or the text's area, and
    // both pictures leave a mark in theirs.
    int inLogo = 0, inCross = 0, elsewhere = 0;

    for (int y = 0; y < shown.getHeight(); ++y)
        for (int x = 0; x < shown.getWidth(); ++x)
        {
            // Pixels equal to the bare panel are skipped, so only what was drawn over it is
            // counted.
            if (shown.getPixelAt (x, y) == panelOnly.getPixelAt (x, y))
                continue;

            // Pixel centres are tested, and the picture areas get one pixel of slack for
            // antialiased edges.
            const juce::Point<float> p ((float) x + 0.5f, (float) y + 0.5f);
            inLogo += logo.expanded (1.0f).contains (p) ? 1 : 0;
            inCross += cross.expanded (1.0f).contains (p) ? 1 : 0;
            // A drawn pixel counts as elsewhere only when it lies outside all three areas. The
            // text area gets no slack.
            elsewhere += logo.expanded (1.0f).contains (p) || cross.expanded (1.0f).contains (p) || text.contains (p) ? 0 : 1;
        }

    // At least 5% of the logo's area and 10% of the cross's must differ from the panel, so an
    // empty or misplaced picture fails.
    EXPECT_GT (inLogo, (int) (0.05f * logo.getWidth() * logo.getHeight()));
    EXPECT_GT (inCross, (int) (0.1f * cross.getWidth() * cross.getHeight()));
    EXPECT_EQ (elsewhere, 0);
}
