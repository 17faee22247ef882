#include "CustomPresetLoadButtonComponent.h"

#include "ActiveSlot.h"
#include "LoadAllertComponent.h"
#include "NativePresetFileDialog.h"
#include "PresetButtonFace.h"
#include "../../presets/PresetFile.h"
#include "../../presets/PresetParameter.h"
#include "../../presets/PresetValueOrder.h"
#include "../../presets/SlotFiles.h"
#include "../../processor/PluginProcessor.h"

namespace
{
    // A loaded file sets the time-mode and triplet switches first, then the four times, then
    // the rest in preset value order.
    constexpr std::array<int, PresetValueOrder::size> loadOrder { 4,  5,  6,  7,  0,  1,  2,  3,  8,  9,  10, 11, 12, 13,
                                                                  14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27,
                                                                  28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40 };

    void apply (AmbrelAudioProcessor& processor, const juce::Array<juce::var>& values)
    {
        const auto parameters = PresetValueOrder::parametersOf (processor);

        for (auto position : loadOrder)
        {
            // Switches too take the number as it stands, and nothing is clamped.
            PresetParameter::applyValue (*parameters[(size_t) position], (float) (double) values.getReference (position));
        }
    }
}

CustomPresetLoadButtonComponent::CustomPresetLoadButtonComponent (AmbrelAudioProcessorEditor* e)
    : editor (e),
      buttonImage (PresetButtonFace::loadImage()),
      fileDialog (std::make_unique<NativePresetFileDialog>())
{
    PresetButtonFace::setUp (*this, label, "LOAD");
}

CustomPresetLoadButtonComponent::~CustomPresetLoadButtonComponent()
{
    label.removeMouseListener (this);
}

void CustomPresetLoadButtonComponent::mouseDown (const juce::MouseEvent&) {}

void CustomPresetLoadButtonComponent::mouseUp (const juce::MouseEvent&)
{
    loadPereset();
}

void CustomPresetLoadButtonComponent::paint (juce::Graphics& g)
{
    EditorPictures::drawFilling (g, buttonImage.get(), getLocalBounds().toFloat());
}

void CustomPresetLoadButtonComponent::resized()
{
    PresetButtonFace::layOut (*this, label);
}

void CustomPresetLoadButtonComponent::loadPereset()
{
    PresetButtonFace::askForFile (*this, *fileDialog, PresetFileDialog::Mode::open,
                                  &CustomPresetLoadButtonComponent::loadChosenFile);
}

void CustomPresetLoadButtonComponent::loadChosenFile (const juce::File& chosen)
{
    if (chosen == juce::File() || ! chosen.existsAsFile())
        return;

    auto& alert = *editor->loadAlert;

    if (! SlotFiles::fitsOnOneLine (chosen))
    {
        alert.showMessage (LoadAllertComponent::lineBreakMessage);
        return;
    }

    auto& processor = editor->audioProcessor;
    const auto parsed = PresetFile::read (chosen);

    if (! processor.checkPreset (parsed))
    {
        alert.showMessage (LoadAllertComponent::invalidFileMessage);
        return;
    }

    apply (processor, *parsed.getArray());

    // The slot takes the file only when the directions file could be pointed at it, so that
    // the slot recalls now what it will load at the next start.
    const ActiveSlot slot (*editor);

    if (! SlotFiles::pointSlotAt (chosen, slot.number))
    {
        alert.showMessage (LoadAllertComponent::slotNotUpdatedMessage);
        return;
    }

    slot.loadedPreset->resetPreset();
}
