/*
 * A logo-menu row draws a caption label over a framed background that darkens while the pointer is
 * over it. On a press it tells its owning PopuppWindowComponent to follow the row's address or to
 * open the about box.
 */
#include "WebsiteComponent.h"

#include "PopuppWindowComponent.h"
#include "SpecialFont.h"

WebsiteComponent::WebsiteComponent (PopuppWindowComponent* ownerToTell, const juce::String& addressToOpen,
                                    const juce::String& caption, bool opensPage)
    : isLink (opensPage),
      address (addressToOpen),
      captionText (caption),
      owner (ownerToTell)
{
    label.setJustificationType (juce::Justification::centred);
    label.setText (captionText, juce::dontSendNotification);
    label.setColour (juce::Label::textColourId, juce::Colour (captionColour));

    // The label covers the row but only draws: the pointer's events all go to the row.
    label.setInterceptsMouseClicks (false, false);
    addAndMakeVisible (label);
}

WebsiteComponent::~WebsiteComponent() = default;

void WebsiteComponent::mouseEnter (const juce::MouseEvent&)
{
    hovered = true;
    repaint();
}

void WebsiteComponent::mouseExit (const juce::MouseEvent&)
{
    hovered = false;
    repaint();
}

// owner is dereferenced without a check, so every row must be given one.
void WebsiteComponent::mouseDown (const juce::MouseEvent&)
{
    // On the press, not the release: the row may be gone by then.
    if (isLink)
        owner->followLink (address);
    else
        owner->openAboutBox();
}

void WebsiteComponent::paint (juce::Graphics& g)
{
    const auto background = findColour (juce::ResizableWindow::backgroundColourId);

    // The hovered row fills with the background darkened by 0.4 and gets the darker frame.
    g.fillAll (hovered ? background.darker (0.4f) : background);
    g.setColour (juce::Colour (hovered ? hoveredFrameColour : frameColour));
    g.drawRect (getLocalBounds(), 1);
}

void WebsiteComponent::resized()
{
    // A copy of the shared font at 80 % of the row height: a 30-pixel row gets 24-pixel text.
    label.setFont (SpecialFont::getFont().withHeight (0.8f * (float) getHeight()));
    label.setBounds (getLocalBounds());
}
