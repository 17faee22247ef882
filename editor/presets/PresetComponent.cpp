#include "PresetComponent.h"

#include "PresetPanelComponent.h"
#include "../EditorPictures.h"
#include "../PluginEditor.h"
#include "../controls/PluginValueLabel.h"
#include "../../presets/PresetFile.h"
#include "../../presets/PresetFolder.h"
#include "../../presets/PresetParameter.h"
#include "../../presets/SlotFiles.h"
#include "../../processor/PluginProcessor.h"

#include <BinaryData.h>

namespace
{
    // Blink schedule: three slow cycles (5 ticks dark after 5 lit, then 7 dark), then two fast ones.
    constexpr int slowLitTicks = 5;
    constexpr int slowDarkTicks = 7;
    constexpr int slowCycles = 3;
    constexpr int fastLitTicks = 2;
    constexpr int fastDarkTicks = 1;
    constexpr int fastCycles = 2;

    juce::AudioProcessorParameter& asParameter (BoolParameter* p)
    {
        return *p;
    }
}

PresetComponent::PresetComponent (int index, BoolParameter* slotSwitch, PresetPanelComponent* owner, PresetParameter* preset)
    : switchIndex (index),
      presetSwitch (slotSwitch),
      ledOnImage (EditorPictures::decode (BinaryData::led_on_png, BinaryData::led_on_pngSize)),
      ledOffImage (EditorPictures::decode (BinaryData::led_off_png, BinaryData::led_off_pngSize)),
      panel (owner),
      loadedPreset (preset)
{
    presetSwitch->addListener (this);
}

PresetComponent::~PresetComponent()
{
    presetSwitch->removeListener (this);
    stopTimer();
}

bool PresetComponent::isLit() const
{
    return asParameter (presetSwitch).getValue() >= 0.5f;
}

void PresetComponent::setLed (bool on)
{
    asParameter (presetSwitch).setValue (on ? 1.0f : 0.0f);
    repaint();
}

void PresetComponent::mouseDown (const juce::MouseEvent&)
{
    // An empty gesture: the host sees the press but no value until the release.
    presetSwitch->beginChangeGesture();
    setLed (true);

    phaseTicks = 0;
    heldTicks = 0;
    slowOnCount = 1;
    slowOffCount = 0;
    fastOffCount = 0;
    fastOnCount = 0;

    previousIndex = panel->currentIndex;
    panel->currentIndex = switchIndex;
    panel->lightOnly (switchIndex);

    isSaved = false;
    startTimer (tickIntervalMs);
    presetSwitch->endChangeGesture();
}

void PresetComponent::timerCallback()
{
    ++phaseTicks;
    ++heldTicks;
    blink();

    if (heldTicks >= saveTick)
    {
        asParameter (presetSwitch).setValue (1.0f);
        isSaved = true;
        showInReadout ("PRESET SAVED: ", slotNumber());
    }
}

void PresetComponent::blink()
{
    if (slowOnCount <= slowCycles)
    {
        if (slowOnCount != slowOffCount && phaseTicks >= slowLitTicks)
        {
            setLed (false);
            ++slowOffCount;
            phaseTicks = 0;
        }
        else if (slowOnCount == slowOffCount && phaseTicks >= slowDarkTicks)
        {
            showInReadout ("PRESET SAVING: ", slotNumber());
            setLed (true);
            ++slowOnCount;
            phaseTicks = 0;
        }

        return;
    }

    if (fastOnCount < fastCycles)
    {
        if (fastOffCount == fastOnCount && phaseTicks >= fastLitTicks)
        {
            setLed (false);
            ++fastOffCount;
            phaseTicks = 0;
        }
        else if (fastOffCount != fastOnCount && phaseTicks >= fastDarkTicks)
        {
            setLed (true);
            ++fastOnCount;
            phaseTicks = 0;
        }
    }
}

void PresetComponent::mouseUp (const juce::MouseEvent&)
{
    stopTimer();
    phaseTicks = 0;

    if (isSaved)
        save();
    else if (heldTicks > lastClickTick)
        undo();
    else
        click();
}

void PresetComponent::save()
{
    const auto file = PresetFolder::location().getChildFile ("custom_quick_preset_" + juce::String (switchIndex) + ".kvndd");

    const auto result = SlotFiles::savePresetForSlot (file, loadedPreset->makeJSONformat(), slotNumber());

    if (result == SlotFiles::SaveResult::saved)
    {
        makeActive (switchIndex);
        showInReadout ("ACTIVE PRESET: ", slotNumber());
        loadedPreset->resetPreset();
        tellHostTheSwitches();
        return;
    }

    // The slot takes the settings only when its line names the file: otherwise it keeps its
    // preset, which is what the next start-up loads for it, and the previous slot stays active.
    // The readout tells whether the file on disk has changed all the same.
    makeActive (previousIndex);
    showInReadout (result == SlotFiles::SaveResult::slotNotUpdated ? "PRESET SLOT NOT UPDATED: " : "PRESET NOT SAVED: ",
                   slotNumber());
    tellHostTheSwitches();
}

void PresetComponent::undo()
{
    showInReadout ("ACTIVE PRESET: ", 9 - previousIndex);
    makeActive (previousIndex);
    tellHostTheSwitches();
}

void PresetComponent::click()
{
    makeActive (switchIndex);
    showInReadout ("ACTIVE PRESET: ", slotNumber());
    loadedPreset->setPreset();

    // Sent again with notification, so the host records the slot and the processor's own
    // listener turns the other switches off and applies the slot once more.
    const auto value = isLit() ? 1.0f : 0.0f;
    auto& parameter = asParameter (presetSwitch);
    parameter.setValue (value);
    parameter.sendValueChangedMessageToListeners (value);
}

void PresetComponent::makeActive (int index)
{
    panel->currentIndex = index;
    panel->lightOnly (index);
}

// The LEDs are the switches, set silently from the press on; the host hears where they ended.
void PresetComponent::tellHostTheSwitches()
{
    panel->editor->audioProcessor.announceToHost();
}

void PresetComponent::showInReadout (const juce::String& message, int slot)
{
    panel->editor->valueLabel->setText ((message + juce::String (slot)).toStdString());
}

void PresetComponent::paint (juce::Graphics& g)
{
    EditorPictures::drawFilling (g, isLit() ? ledOnImage.get() : ledOffImage.get(), getLocalBounds().toFloat());
}

void PresetComponent::resized() {}

// Any thread: the host's automation arrives on the audio thread.
void PresetComponent::parameterValueChanged (int, float)
{
    panel->requestLedRepaint();
}

void PresetComponent::parameterGestureChanged (int, bool) {}
