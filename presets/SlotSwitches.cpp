// The radio group of the nine slot switches.

#include "../processor/PluginProcessor.h"
#include "PresetParameter.h"

void AmbrelAudioProcessor::selectPresetSlot (int parameterIndex)
{
    // Index 41 + r is slot r + 1: switch element 8 - r, loaded preset element r.
    const auto r = parameterIndex - 41;
    const auto numSwitches = (int) presetSwitches->size();

    if (r < 0 || r >= numSwitches)
        return;

    const auto selected = numSwitches - 1 - r;

    // Switches before the selected one are cleared before the preset is applied, those
    // after it afterwards; the selected one keeps the value it was notified with. The
    // clears notify nobody: no listener may take them for a selection of its own.
    for (int k = 0; k < numSwitches; ++k)
    {
        if (k == selected)
        {
            if ((size_t) r < loadedPresets->size() && (*loadedPresets)[(size_t) r] != nullptr)
                (*loadedPresets)[(size_t) r]->setPreset();
        }
        else
        {
            static_cast<juce::AudioProcessorParameter&> (*(*presetSwitches)[(size_t) k]).setValue (0.0f);
        }
    }

    // The host may have heard none of the recall, and none of the cleared switches: it is told
    // all of them again from the message thread.
    announceToHost();
}
