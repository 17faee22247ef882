#include "CustomPresetSaveButtonComponent.h"

#include "ActiveSlot.h"
#include "LoadAllertComponent.h"
#include "NativePresetFileDialog.h"
#include "PresetButtonFace.h"
#include "PresetFileName.h"
#include "../../presets/PresetParameter.h"
#include "../../presets/SlotFiles.h"

namespace
{
    // Why a chosen path cannot take the preset; nullptr when it can.
    const char* refusalOf (const juce::File& chosen)
    {
        if (! SlotFiles::fitsOnOneLine (chosen))
            return LoadAllertComponent::lineBreakMessage;

        // Every start-up rewrites the factory files: what was saved there would be gone.
        if (SlotFiles::isFactoryPresetFile (chosen))
            return LoadAllertComponent::factoryFileMessage;

        // The save rewrites the directions file right after the preset: the preset would be gone
        // at once.
        if (SlotFiles::isDirectionsFile (chosen))
            return LoadAllertComponent::directionsFileMessage;

        return nullptr;
    }
}

CustomPresetSaveButtonComponent::CustomPresetSaveButtonComponent (AmbrelAudioProcessorEditor* e)
    : editor (e),
      buttonImage (PresetButtonFace::loadImage()),
      fileDialog (std::make_unique<NativePresetFileDialog>())
{
    PresetButtonFace::setUp (*this, label, "SAVE");
}

CustomPresetSaveButtonComponent::~CustomPresetSaveButtonComponent()
{
    label.removeMouseListener (this);
}

void CustomPresetSaveButtonComponent::mouseDown (const juce::MouseEvent&) {}

void CustomPresetSaveButtonComponent::mouseUp (const juce::MouseEvent&)
{
    PresetButtonFace::askForFile (*this, *fileDialog, PresetFileDialog::Mode::save,
                                  &CustomPresetSaveButtonComponent::saveToChosenFile);
}

void CustomPresetSaveButtonComponent::paint (juce::Graphics& g)
{
    EditorPictures::drawFilling (g, buttonImage.get(), getLocalBounds().toFloat());
}

void CustomPresetSaveButtonComponent::resized()
{
    PresetButtonFace::layOut (*this, label);
}

void CustomPresetSaveButtonComponent::saveToChosenFile (const juce::File& chosen)
{
    if (chosen == juce::File())
        return;

    // The refusals, the question and the write all judge the name the file gets.
    const auto target = PresetFileName::withExtension (chosen);

    if (const auto* refusal = refusalOf (target))
    {
        editor->loadAlert->showMessage (refusal);
        return;
    }

    // The dialog asked about replacing the name as typed only.
    if (target != chosen && target.existsAsFile())
    {
        askToReplace (target);
        return;
    }

    writePreset (target);
}

void CustomPresetSaveButtonComponent::askToReplace (const juce::File& target)
{
    // The host may close the editor while the question is open.
    const juce::Component::SafePointer<CustomPresetSaveButtonComponent> safeButton (this);

    fileDialog->confirmOverwrite (target,
                                  [safeButton, target] (bool replace)
                                  {
                                      if (auto* stillThere = safeButton.getComponent(); stillThere != nullptr && replace)
                                          stillThere->writePreset (target);
                                  });
}

void CustomPresetSaveButtonComponent::writePreset (const juce::File& target)
{
    auto& alert = *editor->loadAlert;
    const ActiveSlot slot (*editor);

    // The slot takes the settings only when its line names the saved file, so that it recalls
    // now what it will load at the next start. When only the line could not be pointed, the
    // chosen file has changed all the same, and the alert says so.
    switch (SlotFiles::savePresetForSlot (target, slot.loadedPreset->makeJSONformat(), slot.number))
    {
        case SlotFiles::SaveResult::saved: slot.loadedPreset->resetPreset(); break;
        case SlotFiles::SaveResult::presetFileNotWritten: alert.showMessage (LoadAllertComponent::notSavedMessage); break;
        case SlotFiles::SaveResult::slotNotUpdated: alert.showMessage (LoadAllertComponent::slotNotUpdatedMessage); break;
    }
}
