#include "AboutProgramComponent.h"

#include "MakerAddresses.h"
#include "SpecialFont.h"

#include <BinaryData.h>

#include <cmath>

namespace
{
    constexpr auto fill = juce::RectanglePlacement::centred | juce::RectanglePlacement::fillDestination;
}

AboutProgramComponent::AboutProgramComponent (const juce::String& version)
{
    panelImage = juce::Drawable::createFromImageData (BinaryData::message_panel_png, BinaryData::message_panel_pngSize);
    logoImage = juce::Drawable::createFromImageData (BinaryData::logo_png, BinaryData::logo_pngSize);
    closeImage = juce::Drawable::createFromImageData (BinaryData::close_cross_svg, BinaryData::close_cross_svgSize);

    textLabel.setText (makeText (version), juce::dontSendNotification);
    textLabel.setInterceptsMouseClicks (false, false);
    addAndMakeVisible (textLabel);
}

AboutProgramComponent::~AboutProgramComponent() = default;

juce::String AboutProgramComponent::makeText (const juce::String& version)
{
    return juce::String ("Kelvane Studio Brisvale\n")
         + "version " + version + " " + systemName() + "\n"
         + "\n"
         + MakerAddresses::supportEmail + "\n"
         + MakerAddresses::webDomain + "\n"
         + "\n"
         + "\n";
}

juce::String AboutProgramComponent::systemName()
{
    // A build runs only on the system it was built for, so this names the build's system.
    const auto type = juce::SystemStats::getOperatingSystemType();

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

    panelImage->drawWithin (g, { 0.0f, 0.0f, w, h }, fill, 1.0f);
    logoImage->drawWithin (g, { 0.13f * w, 0.3f * h, 0.2f * w, 0.2f * w * 0.987f }, fill, 1.0f);

    // The cross's area has the cross's proportions, as a whole number (1: square).
    const auto crossBounds = closeImage->getDrawableBounds();
    const auto q = std::floor (crossBounds.getWidth() / crossBounds.getHeight());
    closeImage->drawWithin (g, { 0.88f * w, 0.105f * h, 0.04f * w, 0.04f * w * q }, fill, 1.0f);
}

void AboutProgramComponent::resized()
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();

    textLabel.setFont (SpecialFont::getFont().withHeight (h / 22.0f));
    textLabel.setBounds ((int) (0.41f * w), (int) (0.15f * h), (int) (0.8f * w), (int) (0.66f * h));
}
