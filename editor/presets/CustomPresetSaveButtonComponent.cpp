#include "CustomPresetSaveButtonComponent.h"

#include "ActiveSlot.h"
#include "LoadAllertComponent.h"
#include "NativePresetFileDialog.h"
#include "PresetButtonFace.h"
#include "../../presets/PresetParameter.h"
#include "../../presets/SlotFiles.h"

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

    auto& alert = *editor->loadAlert;

    if (! SlotFiles::fitsOnOneLine (chosen))
    {
        alert.showMessage (LoadAllertComponent::lineBreakMessage);
        return;
    }

    // Every start-up rewrites the factory files: what was saved there would be gone.
    if (SlotFiles::isFactoryPresetFile (chosen))
    {
        alert.showMessage (LoadAllertComponent::factoryFileMessage);
        return;
    }

    const ActiveSlot slot (*editor);

    // The slot keeps its preset and its directions line unless both files could be written.
    if (! SlotFiles::savePresetForSlot (chosen, slot.loadedPreset->makeJSONformat(), slot.number))
    {
        alert.showMessage (LoadAllertComponent::notSavedMessage);
        return;
    }

    slot.loadedPreset->resetPreset();
}
