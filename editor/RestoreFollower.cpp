#include "RestoreFollower.h"

#include "PluginEditor.h"
#include "controls/BoundControl.h"
#include "controls/PluginValueLabel.h"
#include "presets/PresetPanelComponent.h"

#include "../processor/PluginProcessor.h"

RestoreFollower::RestoreFollower (AmbrelAudioProcessorEditor& editorToFollow)
    : editor (editorToFollow)
{
    editor.audioProcessor.restoreNotice.addFollower (*this);
}

RestoreFollower::~RestoreFollower()
{
    editor.audioProcessor.restoreNotice.removeFollower (*this);
}

// The host's parameters are exactly the restored ones: the 41 audio parameters and the nine
// slot switches. The hidden swept frequencies are not restored, so the FREQ dots keep theirs.
void RestoreFollower::changeListenerCallback (juce::ChangeBroadcaster*)
{
    for (const auto* parameter : editor.audioProcessor.getParameters())
        BoundControl::showRestoredValue (*parameter);

    editor.presetPanel->showSlotSwitches();
    editor.valueLabel->showActivePreset();
}
