/*
 * Helpers that style caption labels and place them across a block's top, sizing the font and the
 * label from fractions of the block height.
 */
#include "PanelCaption.h"

#include "../LayoutMaths.h"
#include "../NumberFont.h"
#include "../SpecialFont.h"

namespace PanelCaption
{
    void setUp (juce::Label& caption, const juce::String& text, juce::uint32 colour)
    {
        caption.setJustificationType (juce::Justification::centred);
        caption.setColour (juce::Label::textColourId, juce::Colour (colour));
        caption.setText (text, juce::dontSendNotification);
        // Passing false for the label and its children means neither takes a click.
        caption.setInterceptsMouseClicks (false, false);
    }

    juce::Font captionFont (float height)
    {
        // The shared font is copied, so changing the height leaves the shared font as it was.
        return juce::Font (SpecialFont::getFont()).withHeight (height);
    }

    juce::Font digitFont (float height)
    {
        return juce::Font (NumberFont::getFont()).withHeight (height);
    }

    void placeAtTop (juce::Label& caption, int width, int height, float fontFraction, float heightFraction)
    {
        caption.setFont (captionFont (LayoutMaths::inSingle (fontFraction, height)));
        caption.setBounds (0, 0, width, LayoutMaths::bySingle (heightFraction, height));
    }
}
