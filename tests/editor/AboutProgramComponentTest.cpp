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
