#include "LogoMenuTestSupport.h"

#include "editor/MakerAddresses.h"

#include <gtest/gtest.h>

TEST (AboutProgramComponent, TextNamesProductVersionSystemAndMaker)
{
    const AboutProgramComponent about ("1.0.0");
    const auto expected = juce::String ("Kelvane Studio Brisvale\n")
                        + "version 1.0.0 Linux\n"
                        + "\n"
                        + MakerAddresses::supportEmail + "\n"
                        + MakerAddresses::webDomain + "\n"
                        + "\n"
                        + "\n";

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
        EXPECT_FLOAT_EQ (label.getFont().getHeight(), (float) c.box.getHeight() / 22.0f);
        EXPECT_EQ (label.getJustificationType(), juce::Justification::centredLeft);
        EXPECT_EQ (label.findColour (juce::Label::textColourId), juce::Colours::white);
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
    const auto image = about.createComponentSnapshot (about.getLocalBounds(), true, 1.0f);

    // Pixels of the logo's and the cross's grey (neither is on the dark panel), counted in an area.
    const auto countGrey = [&] (juce::Rectangle<float> area, int low, int high)
    {
        int count = 0;

        for (int y = (int) area.getY(); y < (int) area.getBottom(); ++y)
            for (int x = (int) area.getX(); x < (int) area.getRight(); ++x)
            {
                const auto c = image.getPixelAt (x, y);
                const auto grey = c.getRed() == c.getGreen() && c.getGreen() == c.getBlue();
                count += grey && c.getRed() >= low && c.getRed() <= high ? 1 : 0;
            }

        return count;
    };

    const auto w = (float) about.getWidth(), h = (float) about.getHeight();
    const juce::Rectangle<float> logo (0.13f * w, 0.3f * h, 0.2f * w, 0.2f * w * 0.987f);
    const juce::Rectangle<float> cross (0.88f * w, 0.105f * h, 0.04f * w, 0.04f * w);

    EXPECT_GT (countGrey (logo, 0x90, 0xc0), 500);
    EXPECT_EQ (countGrey (logo.withY (0.0f).withHeight (0.1f * h), 0x90, 0xc0), 0);
    EXPECT_GT (countGrey (cross, 0x50, 0x66), 50);
    EXPECT_EQ (countGrey (cross.withX (0.7f * w), 0x50, 0x66), 0);
}
