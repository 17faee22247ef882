#pragma once

#include "PresetPanelComponent.h"
#include "../PluginEditor.h"

class PresetParameter;

// The quick-preset slot that the custom preset buttons load into and save from: the one the
// quick preset panel counts as current, taken afresh for every action.
struct ActiveSlot
{
    explicit ActiveSlot (AmbrelAudioProcessorEditor& editor)
        : number (9 - editor.presetPanel->currentIndex),
          loadedPreset (editor.presetPanel->loadedPresets->at ((size_t) number - 1))
    {
    }

    int number;
    PresetParameter* loadedPreset;
};
