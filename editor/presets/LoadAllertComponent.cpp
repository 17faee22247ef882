/*
 * Draws the alert overlay and shows or hides it only by setting its shown flag and asking the
 * parent to lay itself out again, so the parent's layout decides visibility. Paint and resized
 * take the panel from the same panelBox, so the picture and the message stay aligned at any size.
 */
#include "LoadAllertComponent.h"

#include "../EditorPictures.h"
#include "../SpecialFont.h"

#include <BinaryData.h>

namespace
{
    // The panel box: 0.4 of the editor's width, half as high, centred.
    juce::Rectangle<float> panelBox (float width, float height)
    {
        // Example: an editor 1000 × 600 gives a panel 400 × 200 at (300, 200).
        const auto p = 0.4f * width;
        const auto q = p / 2.0f;
        return { (width - p) / 2.0f, (height - q) / 2.0f, p, q };
    }
}

LoadAllertComponent::LoadAllertComponent()
    : panelImage (EditorPictures::decode (BinaryData::message_panel_png, BinaryData::message_panel_pngSize)),
      warningImage (EditorPictures::decode (BinaryData::warning_svg, BinaryData::warning_svgSize)),
      closeImage (EditorPictures::decode (BinaryData::close_cross_svg, BinaryData::close_cross_svgSize))
{
    messageLabel.setJustificationType (juce::Justification::centred);
    messageLabel.setInterceptsMouseClicks (false, false);
    messageLabel.setColour (juce::Label::textColourId, juce::Colour (0xffdcdcdc));
    messageLabel.setEditable (false);
    // The label holds a message even before the first showMessage.
    messageLabel.setText (invalidFileMessage, juce::dontSendNotification);
    addAndMakeVisible (messageLabel);
}

LoadAllertComponent::~LoadAllertComponent() = default;

void LoadAllertComponent::showMessage (const juce::String& message)
{
    messageLabel.setText (message, juce::dontSendNotification);
    // The flag is set before the layout call, since that layout reads it.
    shown = true;
    layOutParent();
}

// Any button, anywhere on the overlay, the close cross included.
void LoadAllertComponent::mouseDown (const juce::MouseEvent&)
{
    shown = false;
    layOutParent();
}

void LoadAllertComponent::layOutParent()
{
    // Without a parent only the flag changes; nothing shows or hides.
    if (auto* editor = getParentComponent())
        editor->resized();
}

void LoadAllertComponent::paint (juce::Graphics& g)
{
    const auto width = (float) getWidth();
    const auto height = (float) getHeight();
    const auto panel = panelBox (width, height);

    g.fillAll (juce::Colour (0x809d9d9d));
    EditorPictures::drawFilling (g, panelImage.get(), panel);

    const auto iconArea = EditorPictures::canvasOf (*warningImage);
    const auto iconWidth = 0.07f * width;
    const auto iconHeight = iconWidth * iconArea.getHeight() / iconArea.getWidth();
    // Centres the icon in the space left of the message's 0.6 panel widths; with width 1000 the
    // icon is 70 wide at x = (1000 − 70 − 240) / 2 = 345.
    const auto iconX = (width - iconWidth - 0.6f * panel.getWidth()) / 2.0f;
    EditorPictures::drawFilling (g, warningImage.get(), { iconX, height / 2.0f - iconHeight / 2.0f, iconWidth, iconHeight });

    const auto side = 0.015f * width;
    // The cross is a picture only: the press that closes lands on the overlay as a whole.
    EditorPictures::drawFilling (g, closeImage.get(), { panel.getRight() - 2.8f * side, panel.getY() + 1.2f * side, side, side });
}

void LoadAllertComponent::resized()
{
    const auto width = (float) getWidth();
    const auto height = (float) getHeight();
    const auto panel = panelBox (width, height);

    // The label starts 0.2 panel widths left of centre and is 0.6 wide; its text is 0.05 of the
    // whole height.
    messageLabel.setFont (SpecialFont::getFont().withHeight (0.05f * height));
    messageLabel.setBounds ((int) (width / 2.0f - 0.2f * panel.getWidth()), (int) panel.getY(), (int) (0.6f * panel.getWidth()),
                            (int) panel.getHeight());
}
