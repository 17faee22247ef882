/*
 * Decodes the panel, logo and close cross once when built and fills a label with makeText's lines.
 * It then paints the three pictures at fractions of its own size, while resized scales the label's
 * font and box with it. The label lets clicks through to the box beneath it.
 */
#include "AboutProgramComponent.h"

#include "EditorPictures.h"
#include "LayoutMaths.h"
#include "MakerAddresses.h"
#include "SpecialFont.h"

#include <BinaryData.h>

#include <cmath>

AboutProgramComponent::AboutProgramComponent (const juce::String& version)
{
    panelImage = EditorPictures::decode (BinaryData::message_panel_png, BinaryData::message_panel_pngSize);
    logoImage = EditorPictures::decode (BinaryData::logo_png, BinaryData::logo_pngSize);
    closeImage = EditorPictures::decode (BinaryData::close_cross_svg, BinaryData::close_cross_svgSize);

    textLabel.setText (makeText (version), juce::dontSendNotification);
    textLabel.setInterceptsMouseClicks (false, false);
    addAndMakeVisible (textLabel);
}

AboutProgramComponent::~AboutProgramComponent() = default;

juce::String AboutProgramComponent::makeText (const juce::String& version)
{
    // Seven line breaks in all: the name, the version with the system, a blank, the support
    // address, the domain and two blanks. Version "1.2.0" on Windows gives the second line
    // "version 1.2.0 Windows".
    return juce::String ("Kelvane Studio Brisvale\n") + "version " + version + " " + systemName() + "\n" + "\n"
        + MakerAddresses::supportEmail + "\n" + MakerAddresses::webDomain + "\n" + "\n" + "\n";
}

juce::String AboutProgramComponent::systemName()
{
    // A build runs only on the system it was built for, so this names the build's system.
    const auto type = juce::SystemStats::getOperatingSystemType();

    // Each test masks a family flag, so any release within that family matches; an unlisted system
    // falls back to the framework's full name.
    if ((type & juce::SystemStats::MacOSX) != 0)
        return "OS X";

    if ((type & juce::SystemStats::Windows) != 0)
        return "Windows";

    if ((type & juce::SystemStats::Linux) != 0)
        return "Linux";

    return juce::SystemStats::getOperatingSystemName();
}

void AboutProgramComponent::paint (juce::Graphics& g)
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();

    EditorPictures::drawFilling (g, panelImage.get(), { 0.0f, 0.0f, w, h });
    EditorPictures::drawFilling (g, logoImage.get(), { 0.13f * w, 0.3f * h, 0.2f * w, 0.2f * w * 0.987f });

    // The cross's area has the cross's proportions, as a whole number (1: square).
    const auto cross = EditorPictures::canvasOf (*closeImage);
    const auto q = std::floor (cross.getWidth() / cross.getHeight());
    EditorPictures::drawFilling (g, closeImage.get(), { 0.88f * w, 0.105f * h, 0.04f * w, 0.04f * w * q });
}

void AboutProgramComponent::resized()
{
    // At the editor's normal width the box is 362 high, so the text is about 16.5 pixels high.
    textLabel.setFont (SpecialFont::getFont().withHeight ((float) getHeight() / 22.0f));
    textLabel.setBounds (LayoutMaths::boxBySingle (0.41f, 0.15f, 0.8f, 0.66f, getWidth(), getHeight()));
}
