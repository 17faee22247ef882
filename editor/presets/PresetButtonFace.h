#pragma once

#include "PanelFrame.h"
#include "../EditorPictures.h"

#include <BinaryData.h>

// What the LOAD and SAVE buttons share: the same face, a caption-coloured label over all of
// it that passes every mouse event on to the button, and no pressed look.
namespace PresetButtonFace
{
    inline void setUp (juce::Component& button, juce::Label& label, const juce::String& text)
    {
        label.setJustificationType (juce::Justification::centred);
        label.setText (text, juce::dontSendNotification);
        label.setColour (juce::Label::textColourId, PanelFrame::captionColour);
        button.addAndMakeVisible (label);
        label.addMouseListener (&button, false);
    }

    inline std::unique_ptr<juce::Drawable> loadImage()
    {
        return EditorPictures::decode (BinaryData::preset_button_png, BinaryData::preset_button_pngSize);
    }

    inline void layOut (juce::Component& button, juce::Label& label)
    {
        label.setBounds (button.getLocalBounds());
        label.setFont (SpecialFont::getFont().withHeight ((float) button.getHeight() / 2.0f));
    }
}
