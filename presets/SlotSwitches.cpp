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

    {
        // Inside the switch's notification the recall's own notifications reach no host.
        const RecallAnnouncer::Recall unheard (recallAnnouncer);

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
    }

    // What the recall changed and the cleared switches are told from the message thread.
    announceToHost();
}
