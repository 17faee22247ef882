#pragma once

#include "../LayoutMaths.h"
#include "../SpecialFont.h"

#include <juce_gui_basics/juce_gui_basics.h>

// What the two preset panels share: a caption along the bottom and two corner brackets
// either side of it.
namespace PanelFrame
{
    inline const juce::Colour captionColour { 0xff867d7b };

    inline void setUpCaption (juce::Label& caption, const juce::String& text)
    {
        caption.setJustificationType (juce::Justification::centred);
        caption.setColour (juce::Label::textColourId, captionColour);
        caption.setText (text, juce::dontSendNotification);
        caption.setInterceptsMouseClicks (false, false);
    }

    // The caption's box reaches a little below the panel; what falls outside is not drawn.
    inline void placeCaption (juce::Label& caption, int width, int height)
    {
        caption.setFont (SpecialFont::getFont().withHeight (0.3f * (float) height));
        caption.setBounds (0, LayoutMaths::bySingle (0.75f, height), width, LayoutMaths::bySingle (0.3f, height));
    }

    // Left bracket up from the bottom-left corner to innerLeft × width, right bracket from
    // innerRight × width to the bottom-right corner and up; 0.5 pixel at every size.
    inline void drawBrackets (juce::Graphics& g, int width, int height, float innerLeft, float innerRight)
    {
        const auto w = (float) width;
        const auto bottom = 0.9f * (float) height;
        const auto top = 0.8f * bottom;

        juce::Path left;
        left.startNewSubPath (0.02f * w, top);
        left.lineTo (0.02f * w, bottom);
        left.lineTo (innerLeft * w, bottom);

        juce::Path right;
        right.startNewSubPath (innerRight * w, bottom);
        right.lineTo (0.98f * w, bottom);
        right.lineTo (0.98f * w, top);

        const juce::PathStrokeType stroke (0.5f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt);
        g.setColour (captionColour);
        g.strokePath (left, stroke);
        g.strokePath (right, stroke);
    }
}
