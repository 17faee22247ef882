#pragma once

#include "PanelFrame.h"
#include "PresetFileDialog.h"
#include "../EditorPictures.h"
#include "../../presets/PresetFolder.h"

#include <BinaryData.h>

// What the LOAD and SAVE buttons share: the same face, a caption-coloured label over all of
// it that passes every mouse event on to the button, no pressed look, and a file dialog opened
// in the preset folder.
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

    // Opens the dialog in the preset folder; the chosen file reaches onChosen only while the
    // button still exists, since the host may close the editor while the dialog is open.
    template <typename Button>
    void askForFile (Button& button, PresetFileDialog& dialog, PresetFileDialog::Mode mode,
                     void (Button::*onChosen) (const juce::File&))
    {
        const juce::Component::SafePointer<Button> safeButton (&button);

        dialog.launch (mode, PresetFolder::location(),
                       [safeButton, onChosen] (const juce::File& chosen)
                       {
                           if (auto* stillThere = safeButton.getComponent())
                               (stillThere->*onChosen) (chosen);
                       });
    }
}
